#pragma once

#include <string>

namespace qvservice {

/// 32 lower-case hexadecimal digits: the wire's form of passwords and of address hashes.
std::string md5(const std::string& text);
std::string randomToken();

} // namespace qvservice
