/*
 * Settles the two directories the application writes to, creates them with owner-only access, and
 * then answers questions about files in the first. `open` fails unless both are usable, so a
 * `Storage` obtained from it has absolute paths to existing directories.
 */
#include "platform/Storage.h"

#include <QDir>
#include <QStandardPaths>

namespace qv {
namespace {

QString orStandard(const QString& directory, QStandardPaths::StandardLocation location)
{
    return QDir(directory.isEmpty() ? QStandardPaths::writableLocation(location) : directory).absolutePath();
}

bool makePrivate(const QString& directory)
{
    // `mkpath` also succeeds for a directory that already exists, so the permissions are set again
    // at every opening.
    return QDir().mkpath(directory)
           && QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

ResponseOf<Storage> Storage::open(const QString& directory, const QString& configDirectory)
{
    Storage storage;
    storage._directory = orStandard(directory, QStandardPaths::AppDataLocation);
    storage._configDirectory = orStandard(configDirectory, QStandardPaths::AppConfigLocation);
    for (const QString& path : {storage._directory, storage._configDirectory}) {
        if (!makePrivate(path))
            return Responses::error("Cannot use the directory " + path);
    }
    return Responses::of(storage);
}

QString Storage::path(const QString& fileName) const
{
    return _directory + '/' + fileName;
}

bool Storage::exists(const QString& fileName) const
{
    return QFile::exists(path(fileName));
}

QStringList Storage::fileNames() const
{
    return QDir(_directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool Storage::remove(const QString& fileName) const
{
    // `QFile::remove` fails for a missing file, so a failure counts only if the file is still
    // there afterwards.
    return QFile::remove(path(fileName)) || !exists(fileName);
}

} // namespace qv
