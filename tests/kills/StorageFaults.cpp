#include "kills/StorageFaults.h"

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace qv::StorageFaults {
namespace {

std::string watched;
std::atomic<long> counted = 0;
long fatalWrite = 0;
sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;

/// The engine's file, and behind it the real one.
struct File {
    sqlite3_file base;
    bool isWatched;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* fileOf(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file);
}

void countWrite(File* file)
{
    if (!file->isWatched)
        return;
    if (++counted == fatalWrite)
        kill(getpid(), SIGKILL);
}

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
    countWrite(fileOf(file));
    return fileOf(file)->real()->pMethods->xWrite(fileOf(file)->real(), data, amount, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size)
{
    countWrite(fileOf(file));
    return fileOf(file)->real()->pMethods->xTruncate(fileOf(file)->real(), size);
}

int syncFile(sqlite3_file* file, int flags)
{
    countWrite(fileOf(file));
    return fileOf(file)->real()->pMethods->xSync(fileOf(file)->real(), flags);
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
    own->base.pMethods = nullptr;
    own->isWatched = name && std::string(name).starts_with(watched);
    const int result = real->xOpen(real, name, own->real(), flags, outFlags);
    if (result == SQLITE_OK)
        own->base.pMethods = &methods;
    return result;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncDirectory)
{
    return real->xDelete(real, name, syncDirectory);
}

} // namespace

void install(const std::string& folder, long killAt)
{
    watched = folder;
    fatalWrite = killAt;
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "qv-faults";
    shim.szOsFile = int(sizeof(File)) + real->szOsFile;
    shim.xOpen = openFile;
    shim.xDelete = deleteFile;
    sqlite3_vfs_register(&shim, 1);
}

long writes()
{
    return counted;
}

} // namespace qv::StorageFaults
