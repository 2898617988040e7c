/*
 * Runs each edit in a transaction of its own, then either answers it or keeps it for a replay.
 * Between `hold` and `pushAllQueuedChanges` the edits share a set of put-off records; the replay
 * starts once no edit is running.
 */
#include "sync/EditQueue.h"

#include "database/Dbhandler.h"
#include "support/Log.h"

namespace qv {

void EditQueue::submit(Job job, Callback done)
{
    const Request request{std::move(job), std::move(done)};
    if (_replayIsDue)
        _changesQueued.emplace(++_lastNumber, request);
    else
        _run(++_lastNumber, request);
}

void EditQueue::hold()
{
    _putOff = std::make_shared<Edit::Records>();
}

void EditQueue::pushAllQueuedChanges()
{
    if (!_putOff)
        return;
    _putOff.reset();
    _replayIsDue = true;
    _advance();
}

void EditQueue::whenIdle(Action action)
{
    _whenIdle.push_back(std::move(action));
    _advance();
}

void EditQueue::_run(qint64 number, const Request& request)
{
    ++_running;
    const auto report = std::make_shared<Edit::Report>();
    // The job holds its own reference to the set, so resetting `_putOff` does not take it from a
    // running edit.
    _db.transact(
        [job = request.job, putOff = _putOff, report](Transaction& tx) {
            Edit edit(tx, putOff.get());
            job(edit);
            *report = edit.finish();
        },
        guarded(this, [=, this](const Response& response) { _answered(number, request, *report, response); }),
        "QVSync::edit");
}

void EditQueue::_answered(qint64 number, const Request& request, const Edit::Report& report,
                          const Response& response)
{
    --_running;
    if (!report.logEntry.isEmpty())
        _log.logEntry(report.logEntry);

    // The edit keeps its number: if 5 comes back before 4, the map still replays 4 first.
    if (report.putOff)
        _changesQueued.emplace(number, request);
    else
        callIfSet(request.done, response);
    _advance();
}

void EditQueue::_advance()
{
    if (_replayIsDue && _running == 0) {
        _replayIsDue = false;
        for (const auto& [number, request] : std::exchange(_changesQueued, {}))
            _run(number, request);
    }
    if (isIdle()) {
        // The list is emptied before the loop, so an action may call `whenIdle` again.
        for (const Action& action : std::exchange(_whenIdle, {}))
            action();
    }
}

} // namespace qv
