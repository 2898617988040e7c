/*
 * Keeps the installation's id, its device number and the mark that it still has to be set, in
 * memory and in one row of the core table. `load` fills the members or writes the first row; the
 * setters change the member first and then the row. Tables that lack a column are mended when a
 * read or write shows it: the column is added and a failed write is repeated.
 */
#include "app/install/InstallationRecord.h"

#include "database/Dbhandler.h"
#include "platform/Device.h"
#include "support/Texts.h"

#include <QUuid>

namespace qv {
namespace {

QString orNull(const QString& text)
{
    return text.isEmpty() ? "null" : text;
}

QString generateBrowserString(const Device& device)
{
    return QString("%1 SERVER: _mf=%2&_model=%3&appdpi=%4&%5")
        .arg(device.operatingSystem(), orNull(device.manufacturer()), orNull(device.deviceName()),
             QString::number(device.runtimeDPI()), device.capabilities());
}

/// The random part keeps two like devices apart that first start in the same millisecond.
QString generateInstallationId(const Device& device)
{
    const QStringList facts{device.manufacturer(), device.capabilities(), QUuid::createUuid().toString()};
    // The hash covers a text such as "1700000000123||maker|capabilities|{uuid}", with the time in
    // milliseconds.
    return md5(QString::number(qRound64(now() * 1000)) + "||" + facts.join(u'|'));
}

} // namespace

InstallationRecord::InstallationRecord(const Services& services)
    : _db(services.db), _device(services.device), _browserString(generateBrowserString(services.device))
{}

void InstallationRecord::load()
{
    const auto stored = _db.query("SELECT * FROM installationId LIMIT 1", coreDatabase);
    // After a failed read nothing is inserted, as a row may well exist.
    if (stored.error)
        return;
    if (stored.data.numrows == 0) {
        needsSetInstallation = true;
        return _writeNeedsSet(
            {"INSERT INTO installationId (installationId, needs_set) VALUES (?, 1)", {installationId()}});
    }

    const Value row = stored.data.first();
    _installationId = row["installationId"].text();
    _deviceId = row["deviceId"].integer();
    needsSetInstallation = row["needs_set"].integer() == 1;
    // The row has no such key when the table was made without the column, so it is added now for
    // later writes.
    if (!row.has("deviceId"))
        updateToLatest();
}

const QString& InstallationRecord::installationId() const
{
    // Made on first use and then kept, so later calls return the same id, even when no row could
    // be read.
    if (_installationId.isEmpty())
        _installationId = generateInstallationId(_device);
    return _installationId;
}

void InstallationRecord::setDeviceId(qint64 deviceId)
{
    _deviceId = deviceId;
    const Sql update("UPDATE installationId SET deviceId = ?", {deviceId});
    const QString failure = _db.query(update, coreDatabase).msg;
    // The order matters: `&&` reaches `updateToLatest` only when the message names the missing
    // column, so other failures do not alter the table. The update is repeated only if the column
    // could be added.
    if (failure.contains(u"no such column") && failure.contains(u"deviceId") && !updateToLatest().error)
        _db.query(update, coreDatabase);
}

void InstallationRecord::storeNeedsSet(bool needed)
{
    needsSetInstallation = needed;
    _writeNeedsSet({"UPDATE installationId SET needs_set = ?", {int(needed)}});
}

Response InstallationRecord::updateToLatest()
{
    return _db.query("ALTER TABLE installationId ADD COLUMN deviceId INT NULL DEFAULT 0", coreDatabase);
}

Response InstallationRecord::checkInstallationError(const QString& message, const Sql& sql)
{
    // SQLite says "has no column named" when an INSERT names a missing column, but "no such
    // column" for an UPDATE, hence the two tests.
    const bool lacksColumn = message.contains(u"no column")
                             || (message.contains(u"no such column") && message.contains(u"needs_set"));
    if (!lacksColumn)
        return Responses::error(message);
    // The default of 1 marks an existing row as still to be set, until the repeated statement
    // writes its own value.
    const Response added =
        _db.query("ALTER TABLE installationId ADD COLUMN needs_set INTEGER DEFAULT 1", coreDatabase);
    return added.error ? added : Response(_db.query(sql, coreDatabase));
}

void InstallationRecord::_writeNeedsSet(const Sql& sql)
{
    if (const Response written = _db.query(sql, coreDatabase); written.error)
        checkInstallationError(written.msg, sql);
}

} // namespace qv
