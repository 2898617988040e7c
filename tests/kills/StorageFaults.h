#pragma once

#include <string>

namespace qv {

/// Sits between the database engine and the files of this process, and counts the writes, truncations and
/// flushes of the files under one folder. Installed once, for the rest of the process.
namespace StorageFaults {

enum class Fault {
    /// The process ends at once by SIGKILL: what it wrote stays in the operating system's cache and reaches
    /// the disk.
    Kill,
    /// As a loss of power: every write and truncation that no flush of its file has made durable is undone,
    /// then the process ends by SIGKILL.
    PowerLoss,
};

/// From now on, counts the writes to files under `folder`. At write number `faultAt` (from 1; 0 never), the
/// fault strikes, before that write reaches the file.
void install(const std::string& folder, long faultAt, Fault fault);

/// From now on, a write that would take a file under the folder past this many bytes fails as on a full disk.
void limitFileSize(long long bytes);

/// The writes counted so far.
long writes();

} // namespace StorageFaults
} // namespace qv
