#include "sync/QVSync.h"

#include "sync/EditQueue.h"
#include "sync/SyncRun.h"

namespace qv {

struct QVSync::Parts {
    Parts(const SyncContext& services, Clock& clock) : context(services), deferredCommit(clock) {}

    SyncContext context;
    Timer deferredCommit;
    EditQueue edits{context.db, context.log};
    RecordFetcher fetcher{context};
    SyncMessages messages{context};
    SyncRun run{context, edits, fetcher, messages};
};

QVSync::QVSync(SyncHost& host, QVAPI& api, Dbhandler& db, Identity& identity, Clock& clock, Popups& popups,
               Log& log)
    : _parts(std::make_unique<Parts>(SyncContext{host, api, db, identity, popups, log}, clock))
{}

QVSync::~QVSync() = default;

void QVSync::_edit(std::function<void(Edit&)> job, Callback done)
{
    _parts->edits.submit(std::move(job), std::move(done));
}

bool QVSync::isCommitting() const
{
    return _parts->run.syncUpdates.isRunning();
}

int QVSync::changesQueued() const
{
    return _parts->edits.changesQueued();
}

bool QVSync::start(bool lock, bool forceFullSync, bool runInBackground)
{
    return _parts->run.start(lock, forceFullSync, runInBackground);
}

void QVSync::startDataCommit(Action done)
{
    _parts->run.startDataCommit(std::move(done));
}

void QVSync::setDeferredCommit(int checkIntervalMs)
{
    const Milliseconds interval(checkIntervalMs);
    const auto check = [this] {
        if (isRunning() || _parts->context.host.overlayIsOpen())
            return;
        _parts->deferredCommit.stop();
        startDataCommit();
    };
    _parts->deferredCommit.startOnce(interval,
                                     [=, this] { _parts->deferredCommit.startRepeating(interval, check); });
}

void QVSync::stop(Action stopped)
{
    _parts->run.stop();
    if (!stopped)
        return;

    // The watchdog and the last edit may both come to call it.
    const Action once = [left = std::make_shared<Action>(std::move(stopped))] {
        callIfSet(std::exchange(*left, {}));
    };
    if (!_parts->edits.isIdle())
        _parts->context.host.setCallbackTimeoutCheck(once, "QVSync::stop");
    _parts->edits.whenIdle(once);
}

void QVSync::onSignOut()
{
    _parts->run.stop();
    _parts->fetcher.onSignOut();
    _parts->deferredCommit.stop();
}

bool QVSync::isRunning() const
{
    return _parts->run.isRunning();
}

bool QVSync::isSyncingModel() const
{
    return _parts->run.syncModel.isRunning();
}

bool QVSync::isDownloading() const
{
    return _parts->run.syncData.isRunning();
}

void QVSync::getOne(const QString& obj, const QList<ServerId>& ids, CallbackOf<LocalIds> done,
                    bool showLoader)
{
    _parts->fetcher.getOne(obj, ids, done, showLoader);
}

void QVSync::alertHasUncommitted(const QString& message, Action closed)
{
    _parts->messages.alertHasUncommitted(message, std::move(closed));
}

QString QVSync::getFirstSyncError(bool connectionFailure)
{
    return SyncMessages::getFirstSyncError(connectionFailure);
}

} // namespace qv
