#pragma once

#include "sync/SyncContext.h"

namespace qv {

/// What the user is told of a run that did not go as it should.
class SyncMessages : private CallbackOwner {
public:
    explicit SyncMessages(const SyncContext& context)
        : CallbackOwner(&context.identity.signIn), _context(context)
    {}

    void reportConflicts(int count);
    /// After a failed first sync this also signs the user out.
    void reportFailure(bool isIOError);
    void alertHasUncommitted(const QString& message, Action closed = {});

    static QString getFirstSyncError(bool isIOError);

private:
    void _reportLostConnection();

    const SyncContext& _context;
};

} // namespace qv
