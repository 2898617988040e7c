#pragma once

#include "database/Batch.h"
#include "database/Connections.h"
#include "database/SerialQueue.h"
#include "database/Transaction.h"

namespace qv {

class Log;
struct Identity;

/// Runs statements, batches and jobs on the open connections and reports failures to the application log.
/// `Dbhandler` documents the calls.
class StatementRunner {
public:
    using Job = std::function<void(Transaction&)>;

    StatementRunner(Connections& connections, const Identity& identity, Log& log);

    ResponseOf<QueryResult> query(const Sql& sql, const QString& conName, Count count);
    void aquery(const Sql& sql, CallbackOf<QueryResult> done, const QString& context, Count count,
                const QString& conName);
    void aqueries(Batch batch, CallbackOf<BatchResults> done, bool stopOnFail, const QString& context,
                  const QString& conName);
    /// A committed job is answered with the ids that it saved.
    void transact(Job job, const TableModels& models, CallbackOf<QList<SavedId>> done,
                  const QString& context);

private:
    /// What crosses back from the worker.
    template <class Data>
    struct Report {
        ResponseOf<Data> response;
        QList<FailedStatement> failures;
    };

    static Report<BatchResults> _runBatch(SqlEngine& engine, const Batch& batch, bool stopOnFail);
    template <class Data, class Work>
    void _submit(const QString& conName, Work work, CallbackOf<Data> done, const QString& context);
    /// The name of the asynchronous connection that `conName` stands for.
    ResponseOf<QString> _asyncName(const QString& conName) const;
    void _queryError(const FailedStatement& failure, const QString& context);

    Connections& _connections;
    const Identity& _identity;
    Log& _log;
    SerialQueue _batches;
    bool _isLogging = false;
};

} // namespace qv
