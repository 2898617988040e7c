#pragma once

#include "app/Services.h"

namespace qv {

class Sql;

/// How the server knows this installation, kept in the one row of the core table `installationId`.
class InstallationRecord {
public:
    explicit InstallationRecord(const Services& services);

    /// Reads the row, or makes it. An older table gains the columns that it lacks.
    void load();

    /// Made up on first use, should the row be unreadable.
    const QString& installationId() const;
    /// Describes the device.
    const QString& browserString() const { return _browserString; }
    qint64 deviceId() const { return _deviceId; }
    void setDeviceId(qint64 deviceId);

    /// Notes in the row whether the server has yet to be told of this installation.
    void storeNeedsSet(bool needed);
    bool needsSetInstallation = false;

private:
    Response updateToLatest();
    Response checkInstallationError(const QString& message, const Sql& sql);
    void _writeNeedsSet(const Sql& sql);

    Dbhandler& _db;
    const Device& _device;
    QString _browserString;
    mutable QString _installationId;
    qint64 _deviceId = 0;
};

} // namespace qv
