/*
 * Sends logged changes in cycles: a batch is taken from the database, sent, and its reply written
 * back, and then the next batch is taken. Each step starts the next from its callback, so the loop
 * lives in the chain of calls and not in one method. The set of left-out entries is what moves it
 * forward, since every new batch is taken without them. A batch that is refused joins that set,
 * while a lost connection breaks the chain at once.
 */
#include "sync/SyncUpdates.h"

#include "support/Values.h"
#include "sync/EditQueue.h"

namespace qv {

namespace {

constexpr Milliseconds commitTimeout{50000};
/// So many conversions in one run are worth a look at the log.
constexpr qsizetype suspiciousIterations = 99;

} // namespace

SyncUpdates::SyncUpdates(const SyncContext& context, EditQueue& edits)
    : SyncBase(context, "SyncUpdates", 0), _edits(edits)
{}

void SyncUpdates::_runSync()
{
    _numConflicts = 0;
    _iterations = 0;
    _leftOut = {};
    _heldOverFailure.reset();
    // While an earlier request is still out, nothing starts here; the callback in _send begins the
    // stage once the count is back at zero.
    _waitsForTheWire = _onTheWire > 0;
    if (!_waitsForTheWire)
        _begin();
}

void SyncUpdates::_begin()
{
    // Edits must be held before the first batch is read; _ended releases them.
    _edits.hold();
    _runCommitSyncStep();
}

void SyncUpdates::_ended()
{
    // Cleared so that a late answer cannot begin a stage that has already ended. The queue is
    // looked at before it is pushed, because the flag tells what was waiting at the end.
    _waitsForTheWire = false;
    _leftEditsBehind = !_edits.isIdle();
    _edits.pushAllQueuedChanges();
}

void SyncUpdates::_runCommitSyncStep()
{
    const char* const context = "SyncUpdates::_runCommitSyncStep";
    _context.db.transact(
        [leftOut = _leftOut.entries()](Transaction& tx) { return takeBatch(tx, commitLimit, leftOut); },
        orAbort(context, [this](const CommitBatch& batch) { _processSingleCommit(batch); }), context);
}

void SyncUpdates::_processSingleCommit(const CommitBatch& batch)
{
    // Replaced and not added up: each batch, the last empty one included, brings the current count
    // with it.
    _numConflicts = batch.unreportedConflicts;
    if (batch.entries.isEmpty() && !_leftOut.anyWaiting())
        return _end();
    // Nothing else is left to take, so the entries that wait for a target get another turn.
    if (batch.entries.isEmpty()) {
        _leftOut.retryWaiting();
        return _runCommitSyncStep();
    }

    // Should the connection be back unnoticed, a call without a token would get the user signed out.
    if (_context.api.authLevel != AuthLevel::Online)
        return abort(Responses::connectionFailure("Signed in offline."), "SyncBase::run");

    _countIterations(batch);
    const Callback failed = [this, batch](const Response& failure) { _commitFailed(batch, failure); };
    _send(batch, onSuccess(this, failed, [this, batch](const Value& reply) { _writeBack(batch, reply); }));
}

void SyncUpdates::_send(const CommitBatch& batch, const Callback& answered)
{
    // The request is followed to its end also when the stage has been stopped or the user signed out since,
    // and then its answer goes nowhere.
    ++_onTheWire;
    _context.api.runPastSignOut("commit", _context.withInstall(Value::record({{"data", batch.payload}})),
                                guarded(&_wire,
                                        [this, answered](const Response& reply) {
                                            // Counted down before the answer is handled, since
                                            // that may lead to the next send, which counts up
                                            // again. The callback belongs to _wire, so the count
                                            // also falls when the stage has dropped its own
                                            // callbacks.
                                            --_onTheWire;
                                            answered(reply);
                                            if (_waitsForTheWire && _onTheWire == 0) {
                                                _waitsForTheWire = false;
                                                _begin();
                                            }
                                        }),
                                commitTimeout);
}

void SyncUpdates::_commitFailed(const CommitBatch& batch, const Response& failure)
{
    // A lost connection says nothing about the entries, so it is not counted as a refusal.
    if (isConnectionFailure(failure))
        return abort(failure, "SyncBase::run");
    _context.db.transact([entries = batch.entries](Transaction& tx) {
        for (const ChangeEntry& entry : entries)
            ChangeLog(tx).countRefusal(entry);
    });
    // Queued after the count, so the next cycle reads the log as it has left it.
    _holdOver(batch, failure, "SyncBase::run");
}

void SyncUpdates::_writeBack(const CommitBatch& batch, const Value& reply)
{
    const char* const context = "SyncUpdates::_writeBack";
    _context.db.transact(
        [batch, reply](Transaction& tx) { return writeBack(tx, batch, reply); },
        orAbort(context, [this, batch](const WriteBack& result) { _afterWriteBack(batch, result); }),
        context);
}

void SyncUpdates::_afterWriteBack(const CommitBatch& batch, const WriteBack& result)
{
    for (const QString& extra : result.extraIds)
        _context.log.logEntry("SyncUpdates: " + extra);
    // Without progress the next cycle would take the same entries again, so the whole batch is set
    // aside.
    if (result.settled == 0)
        return _holdOver(batch, Responses::error("The server took none of the changes."),
                         "SyncUpdates::_writeBack");

    for (const auto& [table, id] : result.mergedCopies)
        _context.host.removeRecentItem(table, id);
    for (const qint64 entry : result.waitingEntries)
        _leftOut.waitForTarget(entry);
    _runCommitSyncStep();
}

void SyncUpdates::_holdOver(const CommitBatch& batch, const Response& failure, const QString& context)
{
    for (const ChangeEntry& entry : batch.entries)
        _leftOut.holdOver(entry.id);
    // Later failures do not replace the first one.
    if (!_heldOverFailure)
        _heldOverFailure = {failure, context};
    _runCommitSyncStep();
}

void SyncUpdates::_end()
{
    if (_heldOverFailure)
        return abort(_heldOverFailure->first, _heldOverFailure->second);
    _finish();
}

void SyncUpdates::_countIterations(const CommitBatch& batch)
{
    const qsizetype tables = batch.payload.size();
    // The place in this batch, from zero, of the 99th table of the run. With 90 counted and 12
    // more, it is 8, and the log reads 99/4/8. The count is then 102, so the place is negative for
    // later batches and the entry is written once per run.
    const qsizetype position = suspiciousIterations - 1 - _iterations;
    _iterations += tables;
    if (position < 0 || position >= tables)
        return;

    Log& log = _context.log;
    log.logEntry(QString("SyncUpdates: max iterations passed: %1/%2/%3")
                     .arg(suspiciousIterations)
                     .arg(tables - position)
                     .arg(position));
    log.logEntry("SyncUpdates queue: " + var_dump(batch.payload).join(u','));
    _context.db.aquery(
        "SELECT * FROM modified_records", onSuccess(this, Callback(), [&log](const QueryResult& all) {
            log.logEntry("SyncUpdates: modified records: " + var_dump(Value::list(all.rows)).join(u','));
        }));
}

} // namespace qv
