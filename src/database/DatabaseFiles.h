#pragma once

#include "support/Response.h"

namespace qv {

/// Renames a file that can no longer be used, with the side files that go with it (their suffixes follow its
/// name), to the first free name of the form "keys.ini.unreadable-1". Nothing is deleted, and nothing that
/// looks for the old name finds it again. Answers the new path.
ResponseOf<QString> setAsidePath(const QString& path, const QStringList& sideSuffixes = {});

/// The database files in one directory, by database name.
class DatabaseFiles {
public:
    explicit DatabaseFiles(QString directory) : _directory(std::move(directory)) {}

    /// Always inside the directory, whatever the name holds.
    QString path(const QString& dbName) const;
    bool exists(const QString& dbName) const;
    ResponseOf<QStringList> names() const;
    /// Makes an empty file that only its owner may read or write, which the engine takes for a new database.
    /// False when the file exists already or cannot be made.
    bool createPrivate(const QString& dbName) const;
    /// Deletes a closed database with its side files. Success also when there were none.
    Response remove(const QString& dbName) const;
    /// `setAsidePath` for a closed database and its side files: "core.sqlite.unreadable-1", with the
    /// write-ahead log beside it as "core.sqlite.unreadable-1-wal", where the engine would look for it.
    ResponseOf<QString> setAside(const QString& dbName) const;

private:
    QString _directory;
};

} // namespace qv
