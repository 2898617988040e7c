#pragma once

#include "sync/SyncData.h"

namespace qv {

/// What follows a good download: registering the installation or fetching a new day's data, then the new sync
/// date. None of it can fail the run.
class AfterDownload : private CallbackOwner {
public:
    /// Its work ends whenever `run` drops its callbacks.
    AfterDownload(const SyncContext& context, RecordFetcher& fetcher, const CallbackOwner& run)
        : CallbackOwner(&run), _context(context), _fetcher(fetcher)
    {}

    void start(const Download& download, Action done);

private:
    void _setInstallation();
    void _getUserTimeData();
    void _storeUserTimeData(const Value& reply);
    void _moveSyncDate();
    /// Goes on to the sync date, whatever the response.
    Callback _thenMoveSyncDate();

    const SyncContext& _context;
    RecordFetcher& _fetcher;
    Download _download;
    Action _done;
};

} // namespace qv
