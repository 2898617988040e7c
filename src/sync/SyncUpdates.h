#pragma once

#include "sync/CommitBatch.h"
#include "sync/LeftOutEntries.h"
#include "sync/SyncBase.h"

#include <optional>

namespace qv {

class EditQueue;

/// The commit stage: sends the change log in cycles until it is empty. While it runs, edits of logged records
/// are put off.
///
/// Entries that the server neither settles nor accepts are held over to the next run (`LeftOutEntries`), but
/// keep nothing else waiting: the stage goes on with the others and ends with the first such failure only
/// after them. Only a lost connection ends it at once.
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

    void _begin();
    void _runCommitSyncStep();
    void _processSingleCommit(const CommitBatch& batch);
    /// `answered` is dropped with the stage's other callbacks.
    void _send(const CommitBatch& batch, const Callback& answered);
    void _commitFailed(const CommitBatch& batch, const Response& failure);
    void _writeBack(const CommitBatch& batch, const Value& reply);
    void _afterWriteBack(const CommitBatch& batch, const WriteBack& result);
    /// Holds the batch's entries over to the next run and goes on with the others.
    void _holdOver(const CommitBatch& batch, const Response& failure, const QString& context);
    void _end();
    void _countIterations(const CommitBatch& batch);

    EditQueue& _edits;
    int _numConflicts = 0;
    bool _leftEditsBehind = false;
    /// The tables converted in this run, over all cycles.
    qsizetype _iterations = 0;
    LeftOutEntries _leftOut;
    /// What the first batch that was held over met, and where; the stage ends with it.
    std::optional<std::pair<Response, QString>> _heldOverFailure;

    /// Commit requests that have left and not yet come back, those of a stage that was stopped since
    /// included. The server may still act on such a request: a repeat of it that overtook it, and the user's
    /// later edit of the same field, would be undone when it arrived. So a stage sends nothing before they
    /// have ended.
    int _onTheWire = 0;
    bool _waitsForTheWire = false;
    /// Hears of the end of every request, whatever became of the stage or the sign-in that sent it.
    CallbackOwner _wire;
};

} // namespace qv
