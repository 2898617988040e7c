/*
 * Takes each entry with a snapshot of the state and moves it along one of two paths. Online, the
 * records in memory are sent together and stored only if that fails; offline, they go straight
 * into the core table. Stored rows are sent later through a queue of their own, where each answer
 * starts the next request.
 */
#include "app/install/AppLog.h"

#include "app/AppWindow.h"
#include "database/Dbhandler.h"
#include "platform/Device.h"
#include "support/Json.h"
#include "support/Texts.h"
#include "sync/QVAPI.h"
#include "sync/QVSync.h"

namespace qv {
namespace {

constexpr int storedRecordsPerRun = 10;

} // namespace

void AppLog::logEntry(const Value& entry)
{
    // The snapshot is taken at once, so it shows the state at the entry and not at the sending.
    // Offline without a core database, the record stays in memory until a later call takes it
    // along.
    _appLog.push_back(status().set("entry", _withoutSecrets(entry)));
    if (!_state.isOffline)
        sendAppLog();
    else if (_services.db.hasConnection(coreDatabase))
        _saveAppLog(std::exchange(_appLog, {}));
}

void AppLog::sendAppLog()
{
    if (_appLog.empty())
        return;
    // The list is emptied before the request starts, so entries logged meanwhile are not sent
    // twice. The callback keeps its own copy to store after a failure.
    const Value records = Value::list(std::exchange(_appLog, {}));
    _send(applicationVersion(), records, [this, records](const Response& sent) {
        if (sent.error)
            _saveAppLog(records.items());
    });
}

void AppLog::sendStoredRecords()
{
    // A queue that is not empty means that a run is under way; a second one would read and send
    // the same rows again.
    if (!_queuedAppLog.empty() || !_services.db.hasConnection(coreDatabase))
        return;
    const Sql oldest("SELECT id, version, entry FROM appLog ORDER BY id LIMIT ?", {storedRecordsPerRun});
    _queuedAppLog = _services.db.query(oldest, coreDatabase).data.rows;
    _sendNextStored();
}

void AppLog::logAction(const QString& action, const QString& details, const QString& installationId)
{
    Value fields =
        Value::record({{"action", action}, {"details", details}, {"installationId", installationId}});
    const Profile& profile = _services.identity.profile;
    // Without a signed-in user both numbers are sent as 0.
    for (const char* number : {"offline_device_id", "offline_installs_id"})
        fields.set(number, profile.id() ? profile[number] : Value(0));
    _services.qvapi.run("logAction", fields);
}

Value AppLog::status() const
{
    const QVSync& sync = _services.qvsync;
    return Value::record({{"time", pdate("g:i A", serverNow())},
                          {"syncing", _boolToString(sync.isRunning())},
                          {"model syncing", _boolToString(sync.isSyncingModel())},
                          {"data syncing", _boolToString(sync.isDownloading())},
                          {"updates syncing", _boolToString(sync.isCommitting())},
                          {"signed in", _boolToString(_state.signedIn)},
                          {"current view", _services.window.activeScreenName()},
                          {"offline", _boolToString(_state.isOffline)},
                          {"phone", _boolToString(_services.device.isPhone())}});
}

Value AppLog::_withoutSecrets(const Value& value) const
{
    if (value.isText()) {
        QString text = value.text();
        for (const QString& secret : {_services.qvapi.token, _services.identity.globals.password2}) {
            // Replacing an empty text would insert the mark throughout the entry.
            if (!secret.isEmpty())
                text.replace(secret, "[hidden]");
        }
        return text;
    }
    // A list is rebuilt from empty, since appending to a copy would keep the uncleaned items. A
    // record can start as a copy, because setting a key overwrites its member.
    Value clean = value.isList() ? Value::list() : value;
    for (const Value& item : value.items())
        clean.append(_withoutSecrets(item));
    for (const auto& [key, member] : value.members())
        clean.set(key, _withoutSecrets(member));
    return clean;
}

void AppLog::_saveAppLog(const Rows& records)
{
    for (const Value& record : records) {
        _services.db.query({"INSERT INTO appLog (version, entry) VALUES (?, ?)",
                            {applicationVersion(), json_encode(record)}},
                           coreDatabase);
    }
}

void AppLog::_sendNextStored()
{
    if (_queuedAppLog.empty())
        return;
    // With rows 1 to 12 stored, the queue holds 1 to 10 and row 10 goes first. If row 8 then
    // fails, 10 and 9 are deleted, while 1 to 8 stay in the table for a later run.
    const Value row = _queuedAppLog.back();
    _send(row["version"], json_decode(row["entry"].text()).data,
          [this, id = row["id"]](const Response& sent) {
              if (sent.error)
                  return _queuedAppLog.clear();
              _services.db.query({"DELETE FROM appLog WHERE id = ?", {id}}, coreDatabase);
              // Removed only after the answer, so that the queue stays filled while a request is
              // under way.
              _queuedAppLog.pop_back();
              _sendNextStored();
          });
}

void AppLog::_send(const Value& version, const Value& data, Callback done)
{
    const Value logData = Value::record({{"version", version}, {"data", data}});
    _services.qvapi.runPastSignOut("appLog", Value::record({{"logData", logData}}), std::move(done));
}

} // namespace qv
