/*
 * Runs SQL on one SQLite connection and hands the results out as cursors, rows or single numbers.
 * The other query methods go through `each`, which binds the parameters, steps the statement and
 * turns a failure into an exception. Prepared statements are kept by their SQL text and reset
 * after use, so a repeated query is parsed once.
 */
#include "service/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace qvservice {

const char* Cursor::text(int column) const
{
    const unsigned char* text = sqlite3_column_text(_statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Id Cursor::number(int column) const
{
    return sqlite3_column_int64(_statement, column);
}

Row Cursor::row() const
{
    Row row;
    for (int column = 0; column < sqlite3_column_count(_statement); ++column)
        row[sqlite3_column_name(_statement, column)] = text(column);
    return row;
}

Database::Database(const std::string& file) : _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // The handle is owned before the result is checked, because SQLite usually gives one even when
    // opening fails; it holds the error message and must be closed.
    _connection.reset(connection);
    if (result != SQLITE_OK)
        _fail("opening " + file);
}

void Database::each(const std::string& sql, const Params& params,
                    const std::function<bool(const Cursor&)>& visit)
{
    // The deleter here resets the statement instead of finalizing it, also when `visit` throws, so
    // that it can run again. `visit` must not run the same SQL text, since both runs would share
    // this one statement.
    const Statement inUse(_prepared(sql), sqlite3_reset);
    sqlite3_stmt* statement = inUse.get();
    int position = 0;
    // Positions count from 1. SQLite keeps only the pointer to the text, so `params` must outlive
    // the stepping below.
    for (const Param& param : params)
        sqlite3_bind_text(statement, ++position, param.text.c_str(), -1, SQLITE_STATIC);

    int result = sqlite3_step(statement);
    while (result == SQLITE_ROW && visit(Cursor(statement)))
        result = sqlite3_step(statement);
    // A result still at SQLITE_ROW means that `visit` stopped early, which is no failure.
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        _fail(sql);
}

void Database::run(const std::string& sql, const Params& params)
{
    each(sql, params, [](const Cursor&) { return true; });
}

std::vector<Row> Database::rows(const std::string& sql, const Params& params)
{
    std::vector<Row> rows;
    each(sql, params, [&](const Cursor& cursor) {
        rows.push_back(cursor.row());
        return true;
    });
    return rows;
}

Id Database::number(const std::string& sql, const Params& params)
{
    Id number = 0;
    each(sql, params, [&](const Cursor& cursor) {
        number = cursor.number(0);
        return false;
    });
    return number;
}

Id Database::insertedId() const
{
    return sqlite3_last_insert_rowid(_connection.get());
}

void Database::transact(const std::function<void()>& work)
{
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Called directly and with its result ignored, because `run` could throw and hide the
        // exception that is being passed on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::_prepared(const std::string& sql)
{
    if (const auto known = _statements.find(sql); known != _statements.end())
        return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        _fail(sql);
    // The map is declared after the connection and so destroyed before it, which finalizes the
    // statements before the connection closes.
    _statements.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
}

void Database::_fail(const std::string& doing) const
{
    throw std::runtime_error(sqlite3_errmsg(_connection.get()) + (" (" + doing + ")"));
}

std::string sqlName(const std::string& name)
{
    std::string quoted = "`";
    // A backtick inside the name is doubled: a`b becomes `a``b`.
    for (const char character : name)
        quoted.append(character == '`' ? 2 : 1, character);
    return quoted + '`';
}

} // namespace qvservice
