#pragma once

#include "database/StatementRunner.h"
#include "database/Transaction.h"
#include "database/UpsertQueue.h"

#include <QHash>

#include <type_traits>

namespace qv {

/// The callback that fits a job: `Callback` when it returns nothing, else `CallbackOf` its result.
template <class Job, class Result = std::invoke_result_t<Job&, Transaction&>>
using JobCallback = CallbackOf<std::conditional_t<std::is_void_v<Result>, Value, Result>>;

/// The only gate to the local databases: the core database, which answers at once, and the signed-in user's
/// database, which works on a thread of its own. For the main thread only.
///
/// Work on the user database runs in the order in which it was handed in, except that a batch or an upsert
/// waiting in its own queue may be overtaken. A callback may be empty; it runs once, on the main thread,
/// never inside the call that took it, and not after the handler is gone. Work that still waits when its
/// connection closes is answered with an `aborted` error. A failed statement is reported to the log.
class Dbhandler {
public:
    Dbhandler(const Storage& storage, Identity& identity, Log& log);
    Q_DISABLE_COPY_MOVE(Dbhandler)

    // Connections and files. An empty `conName` always means the signed-in user's database. Each open reads
    // the key file, which `prepareKeys` must have made: a key file that cannot be read fails it with
    // `FailureKind::Keys`.

    ResponseOf<Opened> connect(const QString& dbName, bool create = false);
    /// The key of a user database depends on `globals.email`: set it first.
    void connecta(const QString& dbName, bool createIfNotExists, Callback done);
    /// The file is closed when this returns. Closing the user's database empties `models()` and `saveIds`.
    void disconnect(const QString& dbName);
    void disconnectAll();
    bool hasConnection(const QString& dbName) const { return _connections.hasConnection(dbName); }
    QString getConName(const QString& name = {}) const;
    /// Whether any work on a user database is still unanswered.
    bool isBusy() const { return _connections.isBusy(); }
    bool databaseExists(const QString& dbName) const { return _connections.files().exists(dbName); }
    /// The names of all databases in the storage directory, the core database included.
    ResponseOf<QStringList> databaseNames() const { return _connections.files().names(); }
    /// Closes the database and deletes its file and side files. Success also when there were none.
    Response removeDatabase(const QString& dbName);
    /// Closes the database and renames its files out of the way, keeping them (`DatabaseFiles::setAside`).
    Response setAsideDatabase(const QString& dbName);
    /// Makes sure that the installation's key file can be used; true when its keys are new
    /// (`EncryptionKeys::prepare`).
    ResponseOf<bool> prepareKeys() const { return _connections.prepareKeys(); }

    // Statements

    /// On a synchronous connection: `query(sql, coreDatabase)`.
    ResponseOf<QueryResult> query(const Sql& sql, const QString& conName = {}, Count count = Count::No);
    /// Stops at the first failure, which is then the answer.
    ResponseOf<BatchResults> queries(const Batch& batch, const QString& conName, Count count = Count::No);
    /// `context` names the caller in the log.
    void aquery(const Sql& sql, CallbackOf<QueryResult> done = {}, const QString& context = {},
                Count count = Count::No, const QString& conName = {});
    /// One batch runs at a time, and it is no transaction. Without `stopOnFail` the answer is a success even
    /// when statements failed. An empty statement ends the batch.
    void aqueries(Batch batch, CallbackOf<BatchResults> done = {}, bool stopOnFail = false,
                  const QString& context = {}, const QString& conName = {});

    // Jobs

    /// Runs `job(Transaction&)` on the worker thread as one transaction and hands its result to `done`. The
    /// job must capture values only. A job that only reads takes no write lock and waits for no disk.
    template <class Job>
    void transact(Job job, JobCallback<Job> done = {}, const QString& context = {})
    {
        using Result = std::invoke_result_t<Job&, Transaction&>;
        if constexpr (std::is_void_v<Result>) {
            _transact(std::move(job), std::move(done), context);
        } else {
            auto result = std::make_shared<Result>();
            _transact([job = std::move(job), result](Transaction& tx) mutable { *result = job(tx); },
                      [done = std::move(done), result](const Response& ended) {
                          callIfSet(done,
                                    ResponseOf<Result>(ended, ended.error ? Result() : std::move(*result)));
                      },
                      context);
        }
    }
    /// The statements as one transaction.
    void runTransactionAsync(const std::vector<Sql>& statements, Callback done, const QString& context = {});

    // Field definitions

    /// Valid until the next load; copy it to keep it.
    const TableModels& models() const { return _models; }
    /// Reads the tables that are not cached yet; all of them with `force`; `onlyTables` in any case.
    void loadModels(bool force, Callback done, const QStringList& onlyTables = {});
    /// The table's entry, loaded first when it is not cached.
    void model(const QString& table, CallbackOf<TableModel> done);
    void removeModel(const QString& table) { _models.remove(table); }
    /// For the signed-in user's level.
    bool fieldIsViewable(const QString& table, const QString& field) const;

    // Records

    /// `Transaction::save` by itself; the answer's data is the saved record. Writes no change-log entry.
    void save(const QString& table, const Value& record, Callback done, const QString& context = {});
    /// Stores downloaded rows as `Transaction::upsert` does, in transactions of at most 101 rows, one run at
    /// a time. A failing row ends the run with its error; the rows before it stay stored. An empty row is
    /// skipped.
    void upsert(Rows rows, const QString& table, Callback done, WriteRows write = {});
    /// The record as `readRecord` (database/RecordReads.h) gives it.
    void get(const QString& table, const Value& id, Callback done);
    /// The newest stored address with this hash; an empty list when there is none.
    void hashToAddress(const QString& hash, Callback done);

    /// Table to server id to local id, for the rows inserted since it was last cleared.
    QHash<QString, QHash<ServerId, LocalId>> saveIds;

private:
    void _transact(StatementRunner::Job job, Callback done, const QString& context);

    Identity& _identity;
    Connections _connections;
    StatementRunner _statements;
    UpsertQueue _upserts;
    TableModels _models;
};

} // namespace qv
