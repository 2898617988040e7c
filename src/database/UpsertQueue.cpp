#include "database/UpsertQueue.h"

#include "database/Dbhandler.h"

namespace qv {

struct UpsertQueue::Run {
    Rows rows;
    WriteRows write;
    Guard isOpen;
    Callback finish;
    /// The first row that no transaction has taken yet.
    size_t next = 0;

    /// The worker's, while a transaction runs. After a failure, the rows before the failing one.
    std::shared_ptr<Rows> step = std::make_shared<Rows>();

    /// An empty row ends a step early and is dropped.
    void takeStep()
    {
        step->clear();
        while (next < rows.size() && step->size() < rowsPerTransaction) {
            Value row = std::move(rows[next++]);
            if (row.size() == 0)
                break;
            step->push_back(std::move(row));
        }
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
        _storeNext(run);
    });
}

void UpsertQueue::_storeNext(const std::shared_ptr<Run>& run)
{
    if (!run->isOpen)
        return _connections.answerLater(run->finish, connectionClosed());

    run->takeStep();
    const auto job = [step = run->step, write = run->write](Transaction& tx) {
        write(tx, *step);
        const bool rowFailed = tx.failed() && tx.upserted() < std::ssize(*step);
        // Stored rows are freed here, which spares the main thread.
        step->resize(rowFailed ? size_t(tx.upserted()) : 0);
    };
    _db.transact(
        job,
        [this, run](const Response& response) {
            if (response.error)
                _keepRowsBeforeFailure(run, response);
            else if (run->next < run->rows.size())
                _storeNext(run);
            else
                run->finish(Responses::success(Value::list()));
        },
        "Upsert");
}

void UpsertQueue::_keepRowsBeforeFailure(const std::shared_ptr<Run>& run, const Response& failure)
{
    if (!run->isOpen || run->step->empty())
        return run->finish(failure);
    _db.transact([step = run->step, write = run->write](Transaction& tx) { write(tx, *step); },
                 [run, failure](const Response&) { run->finish(failure); }, "Upsert");
}

} // namespace qv
