#pragma once

#include "sync/CommitBatch.h"
#include "sync/SyncBase.h"

namespace qv {

class EditQueue;

/// The commit stage: sends the change log in cycles until it is empty. While it runs, edits of logged records
/// are put off.
class SyncUpdates : public SyncBase {
public:
    static constexpr int commitLimit = 200;

    SyncUpdates(const SyncContext& context, EditQueue& edits);

    /// The conflicts of which the user has not been told, those of a run that was cut short included.
    int numConflicts() const { return _numConflicts; }
    /// Whether edits were waiting when the stage last ended.
    bool leftEditsBehind() const { return _leftEditsBehind; }

private:
    void _runSync() override;
    void _ended() override;

    void _runCommitSyncStep();
    void _processSingleCommit(const CommitBatch& batch);
    void _commitFailed(const CommitBatch& batch, const Response& failure);
    void _writeBack(const CommitBatch& batch, const Value& reply);
    void _afterWriteBack(const WriteBack& result);
    void _countIterations(const CommitBatch& batch);

    EditQueue& _edits;
    int _numConflicts = 0;
    bool _leftEditsBehind = false;
    /// The tables converted in this run, over all cycles.
    qsizetype _iterations = 0;
    /// Left out of the cycles until all others have been committed, and their targets with them.
    QSet<qint64> _waitingEntries;
};

} // namespace qv
