#pragma once

#include "database/QueryResult.h"
#include "database/Sql.h"
#include "database/TableModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class SaveQueries;
class SqlEngine;

/// A row that was inserted with a server id.
struct SavedId {
    QString table;
    ServerId serverId = 0;
    LocalId localId = 0;
};

/// A job's synchronous access to the user database, on the worker thread (see `Dbhandler::transact`).
///
/// The first failure sticks: every later call does nothing and gives an empty result, all is rolled back and
/// the job's callback gets that failure. So a job is straight-line code that needs no checks of its own.
class Transaction {
public:
    Transaction(SqlEngine& engine, TableModels models, QString now);
    ~Transaction();

    /// Runs one statement. With `Count::Yes`, `numresults` is the total without the statement's LIMIT.
    QueryResult query(const Sql& sql, Count count = Count::No);
    Rows rows(const Sql& sql) { return query(sql).rows; }
    /// The first row; absent when there is none.
    Value row(const Sql& sql) { return query(sql).first(); }
    /// The first column of the first row; absent when there is none.
    Value scalar(const Sql& sql);

    /// Runs `head (ids) tail` for a list of any length, in as many statements as the engine's parameter limit
    /// needs, and joins their results: `queryIn("SELECT id FROM users WHERE qv_id IN", ids)`. The tail's
    /// ordering or limit holds per statement, and NOT IN cannot be split. An empty list runs nothing.
    QueryResult queryIn(const Sql& head, const Value::Items& ids, const Sql& tail = {});
    template <class Ids>
    QueryResult queryIn(const Sql& head, const Ids& ids, const Sql& tail = {})
    {
        return queryIn(head, Value::Items(ids.begin(), ids.end()), tail);
    }

    /// Inserts the record, or updates the row of its `id`, and gives it back with its `id` and the members
    /// that were filled in: `last_modified_on`, and for an insert `added_date` and `status`. Members that are
    /// no columns are left out. A `qv_id` that is no id is inserted as NULL and never overwrites a stored
    /// one. Fails with "Record not found." when the row to update is gone.
    Value save(const QString& table, Value record);
    /// Writes a row as `save` does and gives its local id. The quick way for many rows.
    LocalId upsert(const QString& table, const Value& row);
    /// How many rows `upsert` has written.
    qsizetype upserted() const { return _upserted; }

    /// The field definitions as they were when the job was handed in.
    const TableModels& models() const { return _models; }
    /// The server's clock when the job was handed in, as "Y-m-d H:i:s".
    const QString& now() const { return _now; }

    /// The tables that exist now.
    QStringList tableNames();
    /// The columns that a table has now; empty when it does not exist.
    QList<Column> columns(const QString& table);

    /// Fails the job for a reason of its own, unless it has failed already. Not logged.
    void fail(const QString& message);
    bool failed() const { return _ending.outcome.error; }

    /// What came of a job.
    struct Ending {
        /// An error when everything was rolled back.
        Outcome outcome;
        std::optional<FailedStatement> failedStatement;
        QList<SavedId> savedIds;
    };
    /// Begins, runs the job, and commits or rolls back. For the connection; a job never calls it.
    Ending run(const std::function<void(Transaction&)>& job);

private:
    Sql _saveQuery(const QString& table, const Value& record);
    LocalId _noteWritten(const QString& table, const Value& record, const QueryResult& result);

    SqlEngine& _engine;
    const TableModels _models;
    const QString _now;
    std::unique_ptr<SaveQueries> _saveQueries;
    qsizetype _upserted = 0;
    Ending _ending;
};

} // namespace qv
