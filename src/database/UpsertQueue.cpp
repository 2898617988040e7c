#include "database/UpsertQueue.h"

#include "database/Dbhandler.h"

#include <atomic>

namespace qv {

namespace {

/// Steps handed to the worker ahead of their turn. With one, the worker would wait between steps for the main
/// thread, which may be painting.
constexpr int stepsInFlight = 2;

} // namespace

struct UpsertQueue::Run {
    Rows rows;
    WriteRows write;
    Guard isOpen;
    Callback finish;
    /// The first row that no step has taken yet.
    size_t next = 0;
    int inFlight = 0;
    /// Once a step has failed, or the run has ended.
    bool stopped = false;
    /// Set on the worker by a failing step, so that the steps queued behind it write nothing.
    std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);

    bool hasRows() const { return next < rows.size(); }

    /// The rows of the next transaction. An empty row ends a step early and is dropped.
    std::shared_ptr<Rows> takeStep()
    {
        auto step = std::make_shared<Rows>();
        step->reserve(std::min(rowsPerTransaction, rows.size() - next));
        while (hasRows() && step->size() < rowsPerTransaction) {
            Value row = std::move(rows[next++]);
            if (row.size() == 0)
                break;
            step->push_back(std::move(row));
        }
        return step;
    }
};

void UpsertQueue::add(Rows rows, WriteRows write, Callback done)
{
    const auto run = std::make_shared<Run>(
        Run{std::move(rows), std::move(write), _connections.whileOpen(_db.getConName())});
    _runs.add([this, run, done = std::move(done)](const Action& next) {
        run->finish = [done, next](const Response& response) {
            callIfSet(done, response);
            next();
        };
        if (!run->isOpen)
            return _end(run, connectionClosed(), true);
        // A run always makes at least one transaction.
        _storeStep(run);
        _storeAhead(run);
    });
}

void UpsertQueue::_storeAhead(const std::shared_ptr<Run>& run)
{
    while (run->inFlight < stepsInFlight && run->hasRows() && !run->stopped)
        _storeStep(run);
}

void UpsertQueue::_storeStep(const std::shared_ptr<Run>& run)
{
    const std::shared_ptr<Rows> step = run->takeStep();
    const auto job = [step, write = run->write, failed = run->failed](Transaction& tx) {
        if (*failed) {
            step->clear();
            return;
        }
        write(tx, *step);
        *failed = tx.failed();
        const bool rowFailed = tx.failed() && tx.upserted() < std::ssize(*step);
        // Stored rows are freed here, which spares the main thread.
        step->resize(rowFailed ? size_t(tx.upserted()) : 0);
    };
    ++run->inFlight;
    _db.transact(
        job,
        [this, run, step](const Response& response) {
            --run->inFlight;
            if (run->stopped)
                return;
            if (response.error)
                return _keepRowsBeforeFailure(run, step, response);
            if (!run->isOpen)
                return _end(run, connectionClosed());
            _storeAhead(run);
            if (run->inFlight == 0)
                _end(run, Responses::success(Value::list()));
        },
        "Upsert");
}

void UpsertQueue::_keepRowsBeforeFailure(const std::shared_ptr<Run>& run, const std::shared_ptr<Rows>& step,
                                         const Response& failure)
{
    run->stopped = true;
    if (!run->isOpen || step->empty())
        return _end(run, failure);
    _db.transact([step, write = run->write](Transaction& tx) { write(tx, *step); },
                 [this, run, failure](const Response&) { _end(run, failure); }, "Upsert");
}

void UpsertQueue::_end(const std::shared_ptr<Run>& run, const Response& response, bool later)
{
    run->stopped = true;
    // Dropped with the run, which the steps still in flight hold.
    const Callback finish = std::exchange(run->finish, {});
    if (later)
        _connections.answerLater(finish, response);
    else
        finish(response);
}

} // namespace qv
