/*
 * Runs a job between BEGIN and COMMIT and keeps its first failure in `_ending`. Statements go
 * through query(), which does nothing after a failure, so a job may carry on without checking and
 * still change nothing more. save() and upsert() get their statements from `_saveQueries` and note
 * the new ids, which the caller receives only after a commit.
 */
#include "database/Transaction.h"

#include "database/SaveQueries.h"
#include "database/SqlEngine.h"
#include "support/Values.h"

namespace qv {

Transaction::Transaction(SqlEngine& engine, TableModels models, QString now)
    : _engine(engine), _models(std::move(models)), _now(std::move(now)),
      _saveQueries(std::make_unique<SaveQueries>(_now))
{}

Transaction::~Transaction() = default;

Transaction::Ending Transaction::run(const std::function<void(Transaction&)>& job)
{
    // A deferred transaction takes the write lock only at its first write, and without one commits nothing.
    query("BEGIN");
    if (!failed())
        job(*this);
    // Does nothing after a failure. A COMMIT that fails itself is handled below like any other
    // error.
    query("COMMIT");
    if (failed()) {
        // Without an open transaction, as after a failed BEGIN or the engine's own rollback,
        // ROLLBACK would be an error. It goes straight to the engine because query() no longer
        // runs anything.
        if (_engine.inTransaction())
            _engine.execute("ROLLBACK");
        _ending.savedIds.clear();
    }
    return _ending;
}

QueryResult Transaction::query(const Sql& sql, Count count)
{
    if (failed())
        return {};
    Execution execution = _engine.execute(sql, count);
    if (execution.response.error) {
        _ending.outcome = execution.response;
        _ending.failedStatement = execution.failure;
    }
    return std::move(execution.response.data);
}

Value Transaction::scalar(const Sql& sql)
{
    const Value first = row(sql);
    return first.members().empty() ? Value() : first.members().front().second;
}

// Splits long lists to stay within the parameter limit: with one parameter in `head`, 2000 ids go
// as 998, 998 and 4. An ORDER BY, LIMIT or aggregate in `tail` therefore applies to each part, not
// to the whole. Without ids no statement runs, and the result is empty.
QueryResult Transaction::queryIn(const Sql& head, const Value::Items& ids, const Sql& tail)
{
    const qsizetype taken = std::ssize(head.params()) + std::ssize(tail.params());
    // At least one id per part, or the loop would never advance.
    const qsizetype room = std::max<qsizetype>(1, Sql::maxParameters - taken);
    QueryResult all;
    for (auto first = ids.begin(); first != ids.end();) {
        const auto last = first + std::min<qsizetype>(room, ids.end() - first);
        QueryResult part = query(head + " (" + Sql::values(Value::Items(first, last)) + ") " + tail);
        std::ranges::move(part.rows, std::back_inserter(all.rows));
        all.changes += part.changes;
        first = last;
    }
    all.numrows = all.numresults = std::ssize(all.rows);
    return failed() ? QueryResult() : all;
}

Value Transaction::save(const QString& table, Value record)
{
    const Sql sql = _saveQuery(table, record);
    if (failed())
        return {};
    // An UPDATE whose id matches no row changes nothing. That counts as a failure here, and so
    // undoes the whole transaction.
    const QueryResult result = query(sql);
    if (failed())
        _ending.outcome.msg += " - " + sql.text();
    else if (result.changes == 0)
        fail("Record not found.");
    if (failed())
        return {};

    const LocalId id = _noteWritten(table, record, result);
    record.merge(_saveQueries->defaultsFor(record));
    // The id comes last: a record that has one counts as an update, and defaultsFor() has to see
    // the record as it was saved.
    return record.set("id", id);
}

// Unlike save(), this accepts an update that matches no row: it is counted, and the row's own id
// is returned.
LocalId Transaction::upsert(const QString& table, const Value& row)
{
    const Sql sql = _saveQuery(table, row);
    if (failed())
        return 0;
    const QueryResult result = query(sql);
    if (!failed()) {
        ++_upserted;
        return _noteWritten(table, row, result);
    }
    if (auto& failure = _ending.failedStatement) {
        failure->sql += " - PARAMS: " + var_dump(Value::list(sql.params())).join(u',');
        failure->context = isId(row["id"]) ? "Upsert - update" : "Upsert - add";
    }
    return 0;
}

// For a table without a model the columns are read with a query, for each record anew. That query
// can fail, so callers check failed() before they run the result.
Sql Transaction::_saveQuery(const QString& table, const Value& record)
{
    if (const TableModel* model = _models.find(table))
        return _saveQueries->getSaveQuery(*model, record);
    // A table that was made since the last load.
    return _saveQueries->getSaveQuery({.name = table, .fields = columns(table)}, record);
}

LocalId Transaction::_noteWritten(const QString& table, const Value& record, const QueryResult& result)
{
    // No new id means that the record was updated, so it keeps the id it came with.
    if (result.insertid == 0)
        return toId(record["id"]);
    if (const ServerId serverId = toId(record["qv_id"]))
        _ending.savedIds.append({table, serverId, result.insertid});
    return result.insertid;
}

QStringList Transaction::tableNames()
{
    QStringList names;
    for (const Value& table : rows("SELECT name FROM sqlite_master "
                                   "WHERE type = 'table' AND SUBSTR(name, 1, 7) <> 'sqlite_'"))
        names << table["name"].text();
    return names;
}

QList<Column> Transaction::columns(const QString& table)
{
    QList<Column> columns;
    for (const Value& column : rows("PRAGMA table_info(" + Sql::name(table) + ")")) {
        columns.append({.name = column["name"].text(),
                        .dataType = column["type"].text(),
                        .allowNull = !column["notnull"].flag(),
                        .primaryKey = column["pk"].flag()});
    }
    return columns;
}

void Transaction::fail(const QString& message)
{
    // The first failure stands, since later ones may only follow from it.
    if (!failed())
        _ending.outcome = Responses::error(message);
}

} // namespace qv
