#pragma once

#include <string>

namespace qv {

/// Sits between the database engine and the files of this process, and counts the writes, truncations and
/// flushes of the files under one folder. Installed once, for the rest of the process.
namespace StorageFaults {

/// From now on, counts the writes to files under `folder`. At write number `killAt` (from 1; 0 never), the
/// process ends at once by SIGKILL, before that write reaches the file.
void install(const std::string& folder, long killAt);

/// The writes counted so far.
long writes();

} // namespace StorageFaults
} // namespace qv
