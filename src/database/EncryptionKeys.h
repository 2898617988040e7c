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
    /// used is an error and is never replaced: the databases could not be opened again.
    static ResponseOf<EncryptionKeys> loadOrCreate(const QString& path);

    QByteArray coreKey() const;
    QByteArray userKey(const QString& email) const;
};

/// Sixteen bytes from the first 17 characters of the text.
QByteArray generateEncryptionKey(const QString& text);

} // namespace qv
