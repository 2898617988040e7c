#pragma once

#include "sync/RecordFetcher.h"
#include "sync/SyncBase.h"

namespace qv {

/// What a complete download tells the run.
struct Download {
    /// The `start` that it was asked with; empty for the first one.
    QString since;
    /// The server's date at its first and its last page.
    QString firstDate;
    QString lastDate;
    /// The tables that the server wanted reloaded.
    QStringList reloadTables;
    /// Something had to wait for an uncommitted edit, so the next download must cover the same ground.
    bool askAgain = false;
};

/// The download stage: stores the server's changes page by page, then applies its reloads and deletions.
class SyncData : public SyncBase {
public:
    SyncData(const SyncContext& context, RecordFetcher& fetcher);

    /// Set before the stage starts: nobody waits for it, so it does not count as activity.
    bool runInBackground = false;

    /// Valid once the stage has succeeded.
    const Download& download() const { return _download; }

private:
    void _runSync() override;
    void _ended() override { _intake.reset(); }

    void _runDataSyncStep();
    void _receivePage(const Value& page);
    void _readFirstPage(const Value& page);
    void _storePage(const Value& page, const ReceivedTables& tables);
    void _continueAfter(const Value& page);
    void _getAwaitedTargets();
    void _finishReload();
    void _getDeleted();
    void _runDeletionStep(const Value& deleted);
    void _complete();
    void _end();
    void _refreshScreens(const QSet<QString>& gotObjects);

    RecordFetcher& _fetcher;
    SharedIntake _intake;
    Download _download;
    /// The fields of the next `getUserData` call.
    Value _request;
    /// Those of the tables to reload that may be written.
    QStringList _reloading;
    bool _needsGetDeleted = false;
    /// Progress points per page.
    double _stepPercent = 1;
};

} // namespace qv
