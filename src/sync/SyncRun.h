#pragma once

#include "sync/AfterDownload.h"
#include "sync/SyncMessages.h"
#include "sync/SyncModel.h"
#include "sync/SyncUpdates.h"

namespace qv {

/// Takes the stages through one run at a time, and ends it with the message that its outcome calls for.
class SyncRun : private CallbackOwner {
public:
    SyncRun(const SyncContext& context, EditQueue& edits, RecordFetcher& fetcher, SyncMessages& messages);

    bool start(bool lock, bool forceFullSync, bool runInBackground);
    void startDataCommit(Action done);
    /// Ends the run at once and without a message, wherever it stands.
    void stop();
    bool isRunning() const { return _run.isRunning; }

    SyncModel syncModel;
    SyncUpdates syncUpdates;
    SyncData syncData;

private:
    struct State {
        bool isRunning = false;
        /// Null when the run does not lock the screen.
        LoadingHandle screen = {};
        bool needsNotification = false;
        bool keepsAwake = false;
        bool aborted = false;
        bool isIOError = false;
        /// Edits were put off, and their own commits could not start because this run was still going.
        bool commitAgain = false;
        Action done = {};
    };

    bool _mayStart();
    bool _modelSyncIsDue() const;
    void _startStage(SyncBase& stage, void (SyncRun::*next)(const Response&));
    void _startModelSync();
    void _finishedModelSync(const Response& result);
    void _reloadedModels(const Response& result);
    void _finishedDataCommit(const Response& result);
    void _finishedCommitOnly(const Response& result);
    void afterCommit();
    void _finishedDataSync(const Response& result);
    void _finishSync();
    void _finishSyncAction();
    State _end();

    const SyncContext& _context;
    SyncMessages& _messages;
    AfterDownload _afterDownload;
    State _run;
    /// Set by the first model stage, and never cleared.
    bool _isFirstSync = false;
};

} // namespace qv
