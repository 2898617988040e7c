/*
 * Finds the connection that a name stands for, runs SQL on it, and returns the answer while
 * failures go to the log. query() runs at once on a synchronous connection. The other calls pack
 * their work into a function that Connections runs with the engine, and _submit() brings the
 * report back, logs its failures and then answers. Batches also pass through `_batches`, so one
 * begins only after the one before it has been answered. That work uses only what it captured and
 * its report; the log and the identity are left to the callback.
 */
#include "database/StatementRunner.h"

#include "support/Identity.h"
#include "support/Log.h"

#include <QScopedValueRollback>

namespace qv {

namespace {

Response noConnectionOpen()
{
    return Responses::error("No connection open.");
}

QList<FailedStatement> listOf(const std::optional<FailedStatement>& failure)
{
    return failure ? QList{*failure} : QList<FailedStatement>();
}

/// Statements on the credentials and on the log itself, and on tables that not every account has.
bool isNeverLogged(QString sql)
{
    // Without the backticks a quoted name matches as well: "DELETE FROM `bookmark`" contains "FROM
    // bookmark".
    sql.remove(u'`');
    return std::ranges::any_of(std::array{"owner_info", "INSERT INTO trace", "FROM bookmark", "FROM appLog"},
                               [&sql](const char* mark) { return sql.contains(QLatin1String(mark)); });
}

} // namespace

StatementRunner::StatementRunner(Connections& connections, const Identity& identity, Log& log)
    : _connections(connections), _identity(identity), _log(log)
{}

ResponseOf<QueryResult> StatementRunner::query(const Sql& sql, const QString& conName, Count count)
{
    if (conName.isEmpty() && !_connections.hasConnection(_identity.udb))
        return noConnectionOpen();
    // An empty name stands for the database of the current user, here and in _asyncName().
    const QString name = conName.isEmpty() ? _identity.udb : conName;
    if (!_connections.isKnown(name))
        return Responses::error("Invalid connection.", name == _identity.udb);
    SqlEngine* engine = _connections.engine(name);
    if (!engine)
        return Responses::error("Connection is not synchronous!");

    Execution execution = engine->execute(sql, count);
    // Only what the engine itself reported is logged. A refused statement has no `failure`, and
    // just its response tells of it.
    if (execution.failure)
        _queryError(*execution.failure, "_query");
    return std::move(execution.response);
}

template <class Data, class Work>
void StatementRunner::_submit(const QString& conName, Work work, CallbackOf<Data> done,
                              const QString& context)
{
    const ResponseOf<QString> name = _asyncName(conName);
    if (name.error)
        return _connections.answerLater(std::move(done), name);

    // The report begins as a closed connection, so a callback that comes without the work having
    // run still has an answer. The work and the callback share ownership, since both outlive this
    // call.
    const auto report = std::make_shared<Report<Data>>(Report<Data>{connectionClosed(), {}});
    _connections.submit(
        name.data, [work = std::move(work), report](SqlEngine& engine) { *report = work(engine); },
        [this, report, done = std::move(done), context] {
            // The entries are written before `done` runs, so whatever it starts comes after them
            // in the log.
            for (const FailedStatement& failure : std::as_const(report->failures))
                _queryError(failure, context);
            callIfSet(done, report->response);
        });
}

void StatementRunner::aquery(const Sql& sql, CallbackOf<QueryResult> done, const QString& context,
                             Count count, const QString& conName)
{
    // The work holds its own copy of the statement, because the caller's may be gone when it runs.
    const auto work = [sql, count](SqlEngine& engine) {
        Execution execution = engine.execute(sql, count);
        return Report<QueryResult>{std::move(execution.response), listOf(execution.failure)};
    };
    _submit(conName, work, std::move(done), context);
}

void StatementRunner::aqueries(Batch batch, CallbackOf<BatchResults> done, bool stopOnFail,
                               const QString& context, const QString& conName)
{
    // The name is settled now and not when the batch's turn comes: by then `_identity.udb` may
    // name another database.
    const ResponseOf<QString> name = _asyncName(conName);
    if (name.error)
        return _connections.answerLater(std::move(done), name);

    const auto work = [batch = std::move(batch), stopOnFail](SqlEngine& engine) {
        return _runBatch(engine, batch, stopOnFail);
    };
    _batches.add([=, this, isOpen = _connections.whileOpen(name.data)](const Action& next) {
        // Both branches below answer through this function. `next` is what starts the following
        // batch, so a path without it would hold up the queue for good.
        const CallbackOf<BatchResults> finish = [done, next](const ResponseOf<BatchResults>& response) {
            callIfSet(done, response);
            next();
        };
        // A batch that has waited must not reach the database of whoever signs in next.
        if (isOpen)
            _submit(name.data, work, finish, context);
        else
            _connections.answerLater(finish, connectionClosed());
    });
}

// Runs the statements in order and files each response under its key; an empty statement ends the
// batch. Without `stopOnFail` a failure is just one of the responses, and the batch itself
// succeeds. With it, a failure in the second of three leaves the third unrun, and the answer is
// that failure without the first one's result. Nothing here opens a transaction, so stopping does
// not undo earlier writes.
StatementRunner::Report<BatchResults> StatementRunner::_runBatch(SqlEngine& engine, const Batch& batch,
                                                                 bool stopOnFail)
{
    Report<BatchResults> report;
    for (const auto& [key, sql] : batch.entries()) {
        if (sql.isEmpty())
            break;
        const Execution execution = engine.execute(sql);
        report.failures += listOf(execution.failure);
        if (execution.response.error && stopOnFail)
            return {execution.response.outcome(), report.failures};
        report.response.data.insert(key, execution.response);
    }
    return report;
}

void StatementRunner::transact(Job job, const TableModels& models, CallbackOf<QList<SavedId>> done,
                               const QString& context)
{
    // The time is taken here, when the job is handed over, so its records share one time stamp
    // however long it waits. The models are a snapshot for the same reason.
    auto work = [job = std::move(job), models, now = pdate(dbDateTime, serverNow())](SqlEngine& engine) {
        const Transaction::Ending ending = Transaction(engine, models, now).run(job);
        return Report<QList<SavedId>>{{ending.outcome, ending.savedIds}, listOf(ending.failedStatement)};
    };
    // The empty name selects the user's own database.
    _submit({}, std::move(work), std::move(done), context);
}

ResponseOf<QString> StatementRunner::_asyncName(const QString& conName) const
{
    if (conName.isEmpty() && !_connections.hasConnection(_identity.udb))
        return noConnectionOpen();
    const QString name = conName.isEmpty() ? _identity.udb : conName;
    if (!_connections.isAsync(name))
        return Responses::error("Connection is not asynchronous!");
    return Responses::of(name);
}

void StatementRunner::_queryError(const FailedStatement& failure, const QString& context)
{
    // The log is kept in a database too: on a full disk, storing the entry fails in turn.
    if (_isLogging || isNeverLogged(failure.sql))
        return;
    // Set only while logEntry() runs, so that a failure reported from within it returns above
    // instead of logging again.
    const QScopedValueRollback logging(_isLogging, true);
    // The failure's own context wins: an upsert that fails is logged as "Upsert - add", not with
    // the caller's text. A failed count for the context "list" gives "Context: list - count
    // query".
    QString origin = failure.context.isEmpty() ? context : failure.context;
    if (failure.isCount)
        origin += " - count query";
    _log.logEntry(Value::list({QString("Context: " + (origin.isEmpty() ? "null" : origin)), failure.sql,
                               failure.message, _identity.profile.forLog()}));
}

} // namespace qv
