/*
 * Chains the stages into a run: the model stage if it is due, the commit of the user's edits, the
 * download, and what follows a download. Each stage reports to the method that starts the next,
 * while _run gathers failures and flags along the way. A run closes through _finishSync(), or at
 * once through stop(), and both reset the state in _end(). startDataCommit() uses the same state
 * for a run of the commit stage alone.
 */
#include "sync/SyncRun.h"

#include "support/Values.h"
#include "sync/Replies.h"

namespace qv {

namespace {

/// A full run includes the model stage when the last one is older than this many seconds.
constexpr double modelSyncAge = 3600;

} // namespace

SyncRun::SyncRun(const SyncContext& context, EditQueue& edits, RecordFetcher& fetcher, SyncMessages& messages)
    : CallbackOwner(&context.identity.signIn), syncModel(context), syncUpdates(context, edits),
      syncData(context, fetcher), _context(context), _messages(messages),
      _afterDownload(context, fetcher, *this)
{}

bool SyncRun::start(bool lock, bool forceFullSync, bool runInBackground)
{
    if (!_mayStart())
        return false;
    // Replaces the whole state, so no flag of an earlier run carries over. It must come after
    // _mayStart(), which reads the old one.
    _run = {.isRunning = true, .needsNotification = lock};
    syncData.runInBackground = runInBackground;
    if (lock) {
        _run.screen = empty(_context.profile()["last_sync_date"])
                          ? _context.popups.showProgressLoader("Updating...")
                          : _context.popups.showLoadingScreen("Updating...");
    }
    _context.db.loadModels(true, guarded(this, [this, forceFullSync](const Response&) {
                               if (forceFullSync || _modelSyncIsDue())
                                   _startModelSync();
                               else
                                   _startStage(syncUpdates, &SyncRun::_finishedDataCommit);
                           }));
    // Tells only that the run has begun; its outcome comes later.
    return true;
}

void SyncRun::startDataCommit(Action done)
{
    // While another run is on, the request is ignored and `done` is not kept.
    if (_run.isRunning)
        return;
    _run = {.isRunning = true, .done = std::move(done)};
    _startStage(syncUpdates, &SyncRun::_finishedCommitOnly);
}

void SyncRun::stop()
{
    const State run = _end();
    // A model stage that is cut short may already have changed tables, so the models are read
    // again. This has to be tested before the stage is stopped, and asked for after _end(), which
    // drops this object's callbacks.
    if (syncModel.isRunning())
        _context.db.loadModels(true, {});
    syncModel.stop();
    syncUpdates.stop();
    syncData.stop();
    if (run.screen)
        run.screen->hide();
}

bool SyncRun::_mayStart()
{
    if (_context.host.isOffline())
        return false;
    const QVAPI& api = _context.api;
    // Being offline ends quietly above, but a missing session or token is logged.
    if (!_context.host.signedIn() || api.token.isEmpty() || api.authLevel != AuthLevel::Online) {
        _context.log.logEntry("Not signed in/no token, unable to sync.");
        return false;
    }
    return !_run.isRunning;
}

bool SyncRun::_modelSyncIsDue() const
{
    const Profile& profile = _context.profile();
    const Value& lastModelSync = profile["last_model_sync_date"];
    // Without a usable model date, or before the first complete download, the stage is due
    // whatever the age. Otherwise 3600 seconds is not yet due and 3601 is.
    return !isDateText(lastModelSync) || empty(profile["last_sync_date"])
           || ageOf(lastModelSync.text()) > modelSyncAge;
}

void SyncRun::_startStage(SyncBase& stage, void (SyncRun::*next)(const Response&))
{
    stage.start(_run.screen, [this, next](const Response& result) {
        // Accumulated, because a later success must not hide an earlier failure: after a failed
        // commit the download still runs, and the run as a whole counts as aborted.
        _run.aborted |= result.error;
        _run.isIOError |= isConnectionFailure(result);
        (this->*next)(result);
    });
}

void SyncRun::_startModelSync()
{
    _isFirstSync = true;
    _run.needsNotification = true;
    _run.keepsAwake = true;
    _context.host.keepAwake(true);
    _startStage(syncModel, &SyncRun::_finishedModelSync);
}

void SyncRun::_finishedModelSync(const Response& result)
{
    // The stage's steps round down, so the bar is set to the stage's full share here.
    if (_run.screen && !result.error)
        _run.screen->setProgress(SyncModel::progressWeight);
    // Also after a failure: the tables that the stage got through have their new shape.
    _context.db.loadModels(true, guarded(this, [this](const Response& loaded) { _reloadedModels(loaded); }));
}

void SyncRun::_reloadedModels(const Response& result)
{
    if (_run.aborted)
        return _finishSync();
    if (!result.error)
        return _startStage(syncUpdates, &SyncRun::_finishedDataCommit);

    // Models that can't be loaded end the run with their own message. The run is not marked
    // aborted, so clearing the notification is what keeps "Sync finished." from following.
    _context.popups.alert(result.msg);
    _run.needsNotification = false;
    _finishSync();
}

void SyncRun::_finishedDataCommit(const Response&)
{
    // Noted now and acted on in _finishSyncAction(), once the run is over.
    _run.commitAgain = syncUpdates.leftEditsBehind();
    afterCommit();
    _startStage(syncData, &SyncRun::_finishedDataSync);
}

void SyncRun::_finishedCommitOnly(const Response&)
{
    afterCommit();
    _finishSync();
}

void SyncRun::afterCommit()
{
    if (syncUpdates.numConflicts() == 0)
        return;
    // The conflict message takes the place of the one that says the sync finished.
    _run.needsNotification = false;
    _messages.reportConflicts(syncUpdates.numConflicts());
    _context.db.transact(&forgetConflicts);
}

void SyncRun::_finishedDataSync(const Response& result)
{
    if (_isFirstSync)
        _context.host.dispatchLoginEvent();
    if (result.error)
        return _finishSync();
    // Reached only after success, since the download's details are valid only then.
    _afterDownload.start(syncData.download(), [this] { _finishSync(); });
}

void SyncRun::_finishSync()
{
    if (const LoadingHandle screen = _run.screen)
        screen->hide(guarded(this, [this] { _finishSyncAction(); }));
    else
        _finishSyncAction();
}

void SyncRun::_finishSyncAction()
{
    // The state is reset before anything is reported, so that `done` can start a new run.
    const State run = _end();
    if (run.aborted) {
        _messages.reportFailure(run.isIOError);
    } else {
        if (run.needsNotification)
            _context.popups.notify("Sync finished.");
        // After a quiet run in the background too: its download, and the sync time, would not show otherwise.
        _context.host.updateDBCounts();
        _context.host.showDeferredUpdatePrompt();
    }
    callIfSet(run.done);
    // Commits the edits left behind in a run of their own, which has no screen or notification. An
    // aborted run does not try them again here.
    if (run.commitAgain && !run.aborted)
        startDataCommit({});
}

SyncRun::State SyncRun::_end()
{
    // Whatever this object still waits for is dropped, so a late answer can't act on the next run.
    // The caller gets the old state, as the member is empty afterwards.
    dropCallbacks();
    _context.db.saveIds.clear();
    if (_run.keepsAwake)
        _context.host.keepAwake(false);
    return std::exchange(_run, {});
}

} // namespace qv
