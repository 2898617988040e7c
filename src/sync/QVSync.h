#pragma once

#include "database/Dbhandler.h"
#include "sync/Edit.h"

#include <QMap>

#include <memory>

namespace qv {

class Clock;
class Log;
class Popups;
class QVAPI;
class SyncHost;
struct Identity;

/// Server id to local id; 0 for a record that the server did not give.
using LocalIds = QMap<ServerId, LocalId>;

/// The synchroniser: the one road for local edits, and the runs that exchange changes with the server. For
/// the main thread only. A callback may be empty.
class QVSync {
public:
    /// Once the last sync is this many seconds old, a connection that returns starts a commit.
    static constexpr int checkAfterSeconds = 30;

    /// Keeps the references, and uses none of them before the first call.
    QVSync(SyncHost& host, QVAPI& api, Dbhandler& db, Identity& identity, Clock& clock, Popups& popups,
           Log& log);
    ~QVSync();

    // Edits

    template <class Job>
    using EditResult = std::invoke_result_t<const Job&, Edit&>;
    /// The callback that fits a job: `Callback` when it returns nothing, else `CallbackOf` its result.
    template <class Job>
    using EditCallback =
        typename std::conditional_t<std::is_void_v<EditResult<Job>>, std::type_identity<Callback>,
                                    std::type_identity<CallbackOf<EditResult<Job>>>>::type;

    /// Runs `job(Edit&)` on the worker thread as one transaction and hands its result to `done`, exactly once
    /// and never inside this call. An edit that touches a record being committed is rolled back and run again
    /// when the commit stage has ended, so the job must capture values only and leave them unchanged.
    template <class Job>
    void edit(Job job, EditCallback<Job> done = {})
    {
        if constexpr (std::is_void_v<EditResult<Job>>) {
            _edit(std::move(job), std::move(done));
        } else {
            auto result = std::make_shared<EditResult<Job>>();
            _edit([job = std::move(job), result](Edit& edit) { *result = job(edit); },
                  [done = std::move(done), result](const Response& response) {
                      callIfSet(done, ResponseOf<EditResult<Job>>(response, std::move(*result)));
                  });
        }
    }
    /// Whether the commit stage runs.
    bool isCommitting() const;
    /// How many edits wait for the commit stage to end.
    int changesQueued() const;

    // Runs

    /// Begins a full run; false when offline, not signed in online, or running already. `lock` shows a
    /// loading screen and ends with a notice; `forceFullSync` fetches the field definitions whatever their
    /// age.
    bool start(bool lock = false, bool forceFullSync = false, bool runInBackground = false);
    /// Begins a run that only commits. While a run is going nothing happens, and `done` is never called.
    void startDataCommit(Action done = {});
    /// Commits once no run is going and no overlay is open. A new call restarts the wait.
    void setDeferredCommit(int checkIntervalMs = 3000);
    /// Ends the run without waiting for the server. `stopped` runs when the put-off edits have been answered;
    /// at once when there is neither a run nor such an edit.
    void stop(Action stopped = {});
    /// Forgets all that belongs to the sign-in. Call it after `stop` and before the user database closes.
    void onSignOut();
    bool isRunning() const;
    bool isSyncingModel() const;
    bool isDownloading() const;

    /// Fetches records by server id, with the records they point at, and stores them. `showLoader` covers the
    /// screen with "Saving..." meanwhile.
    void getOne(const QString& obj, const QList<ServerId>& ids, CallbackOf<LocalIds> done,
                bool showLoader = true);

    // Messages

    /// Shows the alert at most once in 300 seconds; `closed` runs only when it was shown.
    void alertHasUncommitted(const QString& message, Action closed = {});
    static QString getFirstSyncError(bool connectionFailure = false);

private:
    void _edit(std::function<void(Edit&)> job, Callback done);

    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace qv
