#pragma once

#include "support/Response.h"

namespace qv {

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

private:
    QString _directory;
};

} // namespace qv
