#pragma once

#include "support/Response.h"

#include <QString>

namespace qv {

/// The installation's secrets, from which the key of each database is derived.
struct EncryptionKeys {
    QString cryptSalt;
    QString keyPrefix;
    QString keySuffix;

    /// Reads the owner-only file. Every failure is of the kind `FailureKind::Keys`, with a message that names
    /// the file and says what is wrong. A missing file is one of them: keys are made only by `prepare`, which
    /// sets aside what older keys opened.
    static ResponseOf<EncryptionKeys> load(const QString& path);
    /// As `load`, but makes the file with random values when it is missing. A file that cannot be used is an
    /// error and is not replaced here: the databases could not be opened again.
    static ResponseOf<EncryptionKeys> loadOrCreate(const QString& path);
    /// Makes sure that the file holds keys, before any database is opened: a damaged file, an empty one too,
    /// is set aside (`setAsidePath`), and a missing one made. True when the keys are new, so that no database
    /// made before can be opened with them. A file that is there but cannot be read, as when it is a folder,
    /// is not the owner's or the disk fails, is an error that names it, and nothing changes; so is a file
    /// that cannot be made, as on a full disk.
    static ResponseOf<bool> prepare(const QString& path);

    QByteArray coreKey() const;
    QByteArray userKey(const QString& email) const;

private:
    static ResponseOf<QByteArray> read(const QString& path);
    static ResponseOf<EncryptionKeys> parse(const QString& path, const QByteArray& content);
};

/// Sixteen bytes from the first 17 characters of the text.
QByteArray generateEncryptionKey(const QString& text);

} // namespace qv
