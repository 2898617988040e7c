/*
 * Puts a layer between SQLite and the real file system that can end the process at a chosen
 * change, or refuse writes past a size. `install` registers a copy of the default VFS whose
 * `openFile` gives each file the forwarding methods below and marks those in the watched folder.
 * Writes, truncations and flushes of marked files take the lock and pass through `countWrite`
 * before they reach the disk; other calls go straight on. For a power loss, `keepBefore` also
 * saves the old bytes by path, `syncFile` discards them once durable, and `undoUnsynced` writes
 * them back.
 */
#include "kills/StorageFaults.h"

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <map>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace qv::StorageFaults {
namespace {

std::string watched;
std::atomic<long> counted = 0;
long faultWrite = 0;
Fault fault = Fault::Kill;
std::atomic<long long> sizeLimit = 0;
sqlite3_vfs* real = nullptr;
// SQLite keeps a pointer to the registered VFS instead of a copy, so this has to live as long as
// the process.
sqlite3_vfs shim;

/// What a file held before each change that no flush has made durable yet, so that a power loss can undo it.
struct Unsynced {
    // The size at the first change since the last flush; later changes leave it alone.
    sqlite3_int64 durableSize = 0;
    /// Offsets and the bytes that stood there, oldest first.
    std::vector<std::pair<sqlite3_int64, std::string>> before;
};
/// By path. Writes come from more than one thread, and are kept in order by this lock.
std::mutex lock;
std::map<std::string, Unsynced> unsynced;

/// The engine's file, and behind it the real one.
struct File {
    // Has to stay first: the engine only knows a `sqlite3_file*`, and `fileOf` casts that same
    // address back.
    sqlite3_file base;
    bool isWatched;
    /// The engine keeps the name until it closes the file.
    const char* name;
    // The real file lies directly behind this struct, in the room that `install` asks for through
    // `szOsFile`.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* fileOf(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file);
}

sqlite3_int64 sizeOf(File* file)
{
    sqlite3_int64 size = 0;
    file->real()->pMethods->xFileSize(file->real(), &size);
    return size;
}

/// Keeps what the file holds from `offset` on, up to `amount` bytes, before it changes.
void keepBefore(File* file, sqlite3_int64 offset, sqlite3_int64 amount)
{
    const sqlite3_int64 size = sizeOf(file);
    // Only the first change after a flush creates the entry and sets the durable size. For later
    // ones `try_emplace` finds it and ignores the new size.
    Unsynced& kept = unsynced.try_emplace(file->name, Unsynced{size, {}}).first->second;
    // Only bytes that exist can be kept. With a file of 100 bytes, a write of 50 at 80 keeps 20,
    // and one at 100 keeps none; cutting back to the durable size undoes the rest.
    const sqlite3_int64 length = std::max<sqlite3_int64>(std::min(offset + amount, size) - offset, 0);
    std::string bytes(size_t(length), '\0');
    if (length > 0)
        file->real()->pMethods->xRead(file->real(), bytes.data(), int(length), offset);
    kept.before.emplace_back(offset, std::move(bytes));
}

/// Puts back what each file held at its last flush, as the disk would after a loss of power.
void undoUnsynced()
{
    for (const auto& [path, kept] : unsynced) {
        const int descriptor = open(path.c_str(), O_WRONLY);
        if (descriptor < 0)
            continue;
        // Newest first, so that where changes overlap, the oldest bytes are written last and win.
        for (auto change = kept.before.rbegin(); change != kept.before.rend(); ++change) {
            if (pwrite(descriptor, change->second.data(), change->second.size(), change->first) < 0)
                break;
        }
        // Removes what was appended since the flush. This comes after the writes, which may
        // themselves have lengthened a truncated file again.
        if (ftruncate(descriptor, kept.durableSize) != 0)
            std::abort();
        close(descriptor);
    }
}

/// Counts a change of a watched file, and strikes when it is the fatal one. Called with the lock held.
void countWrite()
{
    // The count starts at 1, so a `faultWrite` of 0 never matches. With 3, two changes go through
    // and the third strikes before it reaches the file.
    if (++counted != faultWrite)
        return;
    if (fault == Fault::PowerLoss)
        undoUnsynced();
    // The caller still holds the lock, so no other thread can change a watched file between the
    // undoing and the end.
    kill(getpid(), SIGKILL);
}

// Leaves the entry in `unsynced`: closing is no flush, and a power loss still undoes what was
// written before it.
int closeFile(sqlite3_file* file)
{
    const int result = fileOf(file)->real()->pMethods
                           ? fileOf(file)->real()->pMethods->xClose(fileOf(file)->real())
                           : SQLITE_OK;
    return result;
}

int readFile(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset)
{
    return fileOf(file)->real()->pMethods->xRead(fileOf(file)->real(), data, amount, offset);
}

int writeFile(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    File* own = fileOf(file);
    if (!own->isWatched)
        return own->real()->pMethods->xWrite(own->real(), data, amount, offset);
    const std::lock_guard guard(lock);
    countWrite();
    // A refused write has been counted but leaves nothing to undo. With a limit of 1000, 100 bytes
    // at 900 still fit and 101 do not; 0 means no limit.
    const long long limit = sizeLimit;
    if (limit > 0 && offset + amount > limit)
        return SQLITE_FULL;
    if (fault == Fault::PowerLoss)
        keepBefore(own, offset, amount);
    return own->real()->pMethods->xWrite(own->real(), data, amount, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size)
{
    File* own = fileOf(file);
    if (!own->isWatched)
        return own->real()->pMethods->xTruncate(own->real(), size);
    const std::lock_guard guard(lock);
    countWrite();
    // Keeps the tail about to be cut off: going from 8192 to 4096 bytes saves the 4096 from offset
    // 4096 on.
    if (fault == Fault::PowerLoss)
        keepBefore(own, size, std::max<sqlite3_int64>(sizeOf(own) - size, 0));
    return own->real()->pMethods->xTruncate(own->real(), size);
}

int syncFile(sqlite3_file* file, int flags)
{
    File* own = fileOf(file);
    if (!own->isWatched)
        return own->real()->pMethods->xSync(own->real(), flags);
    const std::lock_guard guard(lock);
    countWrite();
    const int result = own->real()->pMethods->xSync(own->real(), flags);
    // A failed flush makes nothing durable, so the entry stays. After a good one, the next change
    // starts a new entry from the size at that time.
    if (result == SQLITE_OK)
        unsynced.erase(own->name);
    return result;
}

// The rest pass through unchanged.
#define QV_FORWARD(name, signature, ...)                                                                     \
    int name signature                                                                                       \
    {                                                                                                        \
        sqlite3_file* inner = fileOf(file)->real();                                                          \
        return inner->pMethods->name(inner, __VA_ARGS__);                                                    \
    }

int xFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return fileOf(file)->real()->pMethods->xFileSize(fileOf(file)->real(), size);
}
QV_FORWARD(xLock, (sqlite3_file * file, int level), level)
QV_FORWARD(xUnlock, (sqlite3_file * file, int level), level)
QV_FORWARD(xCheckReservedLock, (sqlite3_file * file, int* reserved), reserved)
QV_FORWARD(xFileControl, (sqlite3_file * file, int op, void* argument), op, argument)
int xSectorSize(sqlite3_file* file)
{
    return fileOf(file)->real()->pMethods->xSectorSize(fileOf(file)->real());
}
int xDeviceCharacteristics(sqlite3_file* file)
{
    return fileOf(file)->real()->pMethods->xDeviceCharacteristics(fileOf(file)->real());
}
QV_FORWARD(xShmMap, (sqlite3_file * file, int page, int size, int extend, void volatile** memory), page, size,
           extend, memory)
QV_FORWARD(xShmLock, (sqlite3_file * file, int offset, int count, int flags), offset, count, flags)
void xShmBarrier(sqlite3_file* file)
{
    fileOf(file)->real()->pMethods->xShmBarrier(fileOf(file)->real());
}
QV_FORWARD(xShmUnmap, (sqlite3_file * file, int deleting), deleting)
#undef QV_FORWARD

const sqlite3_io_methods methods = {
    .iVersion = 2,
    .xClose = closeFile,
    .xRead = readFile,
    .xWrite = writeFile,
    .xTruncate = truncateFile,
    .xSync = syncFile,
    .xFileSize = xFileSize,
    .xLock = xLock,
    .xUnlock = xUnlock,
    .xCheckReservedLock = xCheckReservedLock,
    .xFileControl = xFileControl,
    .xSectorSize = xSectorSize,
    .xDeviceCharacteristics = xDeviceCharacteristics,
    .xShmMap = xShmMap,
    .xShmLock = xShmLock,
    .xShmBarrier = xShmBarrier,
    .xShmUnmap = xShmUnmap,
};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    File* own = fileOf(file);
    // SQLite calls `xClose` only on a file whose methods are set, so they stay null unless the
    // real open succeeds.
    own->base.pMethods = nullptr;
    // A plain prefix test on the path as the engine spells it. Temporary files come without a name
    // and are not watched.
    own->isWatched = name && std::string(name).starts_with(watched);
    own->name = name;
    const int result = real->xOpen(real, name, own->real(), flags, outFlags);
    if (result == SQLITE_OK)
        own->base.pMethods = &methods;
    return result;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncDirectory)
{
    {
        const std::lock_guard guard(lock);
        // Otherwise a new file under the same name would be put back to the old one's bytes and
        // size. The deletion itself is neither counted nor undone.
        unsynced.erase(name);
    }
    return real->xDelete(real, name, syncDirectory);
}

} // namespace

void install(const std::string& folder, long faultAt, Fault kind)
{
    watched = folder;
    faultWrite = faultAt;
    fault = kind;
    // Has to come before the registration, which makes the shim the default. A second `install`
    // would find the shim here and forward to itself without end.
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "qv-faults";
    shim.szOsFile = int(sizeof(File)) + real->szOsFile;
    shim.xOpen = openFile;
    shim.xDelete = deleteFile;
    sqlite3_vfs_register(&shim, 1);
}

void limitFileSize(long long bytes)
{
    sizeLimit = bytes;
}

long writes()
{
    return counted;
}

} // namespace qv::StorageFaults
