#pragma once

#include "support/Response.h"

#include <QString>

namespace qv {

/// The installation's secrets, from which the key of each database is derived.
struct EncryptionKeys {
    QString cryptSalt;
    QString keyPrefix;
    QString keySuffix;

    /// Reads the owner-only file, or makes it with random values when it is missing. A file that cannot be
    /// used is an error and is not replaced here: the databases could not be opened again.
    static ResponseOf<EncryptionKeys> loadOrCreate(const QString& path);
    /// Makes sure that the file holds keys, before any database is opened: a damaged file is set aside
    /// (`setAsidePath`), and a missing one made. True when the keys are new, so that no database made before
    /// can be opened with them. A file that is there but cannot be read, as when it is not the owner's or the
    /// disk fails, is an error that names it, and nothing changes.
    static ResponseOf<bool> prepare(const QString& path);

    QByteArray coreKey() const;
    QByteArray userKey(const QString& email) const;

private:
    static ResponseOf<EncryptionKeys> load(const QString& path);
    static ResponseOf<QByteArray> read(const QString& path);
    static ResponseOf<EncryptionKeys> parse(const QString& path, const QByteArray& content);
};

/// Sixteen bytes from the first 17 characters of the text.
QByteArray generateEncryptionKey(const QString& text);

} // namespace qv
