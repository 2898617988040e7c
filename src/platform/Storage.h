#pragma once

#include "support/Response.h"

namespace qv {

/// The application's two private directories: one for its databases and, apart from it, one for the key
/// material. Both are open to their owner only.
class Storage {
public:
    /// Makes the directories where they are missing. An empty path stands for the user's standard one.
    static ResponseOf<Storage> open(const QString& directory = {}, const QString& configDirectory = {});

    const QString& directory() const { return _directory; }
    const QString& configDirectory() const { return _configDirectory; }

    /// The path of a file in the storage directory.
    QString path(const QString& fileName) const;
    bool exists(const QString& fileName) const;
    QStringList fileNames() const;
    /// True when the file is gone, also if it never existed.
    bool remove(const QString& fileName) const;

private:
    QString _directory;
    QString _configDirectory;
};

} // namespace qv
