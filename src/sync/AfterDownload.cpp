/*
 * Runs the requests that follow a download as a chain of callbacks and then reports back through
 * the stored action. start() picks one path: register the installation, fetch the day's data, or
 * go straight to the sync date. Failed requests and unreadable replies also lead to
 * _moveSyncDate(), where the paths meet. The download and the action are kept in members between
 * the steps, so one chain must finish before the next start().
 */
#include "sync/AfterDownload.h"

namespace qv {

void AfterDownload::start(const Download& download, Action done)
{
    _download = download;
    _done = std::move(done);

    // Calendar days are compared, not elapsed time: 23:50 and 00:10 the next day differ. An empty
    // since has no earlier day to compare with.
    const auto dayOf = [](const QString& date) { return parseDate(date).d.date(); };
    if (_context.host.needsSetInstallation())
        _setInstallation();
    else if (!download.since.isEmpty() && dayOf(download.since) != dayOf(download.lastDate))
        _getUserTimeData();
    else
        _moveSyncDate();
}

void AfterDownload::_setInstallation()
{
    const Value fields = Value::record({{"email", _context.profile().email()},
                                        {"installationId", _context.host.installationId()},
                                        {"device_details", _context.host.browserString()}});
    _context.api.run("setInstallation", fields, guarded(this, [this](const Response& reply) {
                         if (!reply.error)
                             _context.host.installationWasSet();
                         _moveSyncDate();
                     }));
}

void AfterDownload::_getUserTimeData()
{
    _context.api.run(
        "getUserTimeData", Value::record({{"installationId", _context.host.installationId()}}),
        onSuccess(this, _thenMoveSyncDate(), [this](const Value& reply) { _storeUserTimeData(reply); }));
}

void AfterDownload::_storeUserTimeData(const Value& reply)
{
    // Tables that do not decode are not confirmed to the server, but the run still goes on to the
    // sync date.
    const ResponseOf<ReceivedTables> tables = decodeTables(reply["data"], _context.db.models());
    if (tables.error)
        return _moveSyncDate();

    const Value receipt = Value::record({{"installationId", _context.host.installationId()},
                                         {"start", reply["start"]},
                                         {"end", reply["end"]}});
    // The callback's copy of the pointer keeps the intake alive until the records are stored. The
    // cast has to be made here, because the base class is private and std::make_shared could not
    // convert the pointer itself.
    const auto intake = std::make_shared<Intake>(static_cast<const CallbackOwner*>(this));
    _fetcher.receiveUserData(intake, tables.data, onSuccess(this, _thenMoveSyncDate(), [=, this] {
                                 _download.askAgain |= intake->report->askAgain;
                                 // No receipt is sent for data that must be asked for again. As
                                 // since is not empty on this path, _moveSyncDate() then leaves
                                 // the date where it is.
                                 if (intake->report->askAgain)
                                     return _moveSyncDate();
                                 _context.api.run("setGotUserTimeData", receipt, _thenMoveSyncDate());
                             }));
}

void AfterDownload::_moveSyncDate()
{
    _context.host.renewDatabaseLifetime(_download.firstDate);

    // A renewed token can bring a forced reset in the middle of a run, which puts the date back.
    const bool wasReset = _context.profile()["last_sync_date"].text() != _download.since;
    const bool mustRepeat = wasReset || (_download.askAgain && !_download.since.isEmpty());
    if (!mustRepeat) {
        _context.storeSyncDate("last_sync_date", _download.firstDate);
        // The server hears of reloaded tables only when the date moves. The call has no callback,
        // so the run does not wait for its answer.
        if (!_download.reloadTables.isEmpty()) {
            _context.api.run("setReloaded", _context.withInstall(Value::record(
                                                {{"tables", Value::listOf(_download.reloadTables)}})));
        }
    }
    // The member is emptied before the call, so the action may call start() again without its new
    // action being overwritten.
    std::exchange(_done, {})();
}

Callback AfterDownload::_thenMoveSyncDate()
{
    return guarded(this, [this](const Response&) { _moveSyncDate(); });
}

} // namespace qv
