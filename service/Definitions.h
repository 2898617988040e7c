#pragma once

#include "service/Json.h"

namespace qvservice {

class Store;

/// The `rows` of `getObjects`.
Json objectList(const Store& store);
/// The field definitions of those named tables that exist, under the names as asked for.
Json fieldDefinitions(const Store& store, const std::vector<std::string>& names);

/// "users" for both "users" and "quorvane_core.users".
std::string withoutDatabase(const std::string& name);

} // namespace qvservice
