#pragma once

#include "service/Record.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qvservice {

/// A statement parameter. Numbers are bound as text too; integer columns convert them.
struct Param {
    Param(std::string value) : text(std::move(value)) {}
    Param(const char* value) : text(value) {}
    Param(Id value) : text(std::to_string(value)) {}

    std::string text;
};
using Params = std::vector<Param>;

/// The row that a statement stands on.
class Cursor {
public:
    explicit Cursor(sqlite3_stmt* statement) : _statement(statement) {}

    /// Valid until the statement moves on; "" for null.
    const char* text(int column) const;
    Id number(int column) const;
    Row row() const;

private:
    sqlite3_stmt* _statement;
};

/// The state's SQL connection, for one thread at a time. A statement that fails throws.
class Database {
public:
    /// An empty name keeps the database in memory.
    explicit Database(const std::string& file);

    /// Visits the result's rows for as long as `visit` returns true.
    void each(const std::string& sql, const Params& params, const std::function<bool(const Cursor&)>& visit);
    void run(const std::string& sql, const Params& params = {});
    std::vector<Row> rows(const std::string& sql, const Params& params = {});
    /// The first value of the result; 0 without one.
    Id number(const std::string& sql, const Params& params = {});
    Id insertedId() const;

    /// Rolls back when `work` throws.
    void transact(const std::function<void()>& work);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* _prepared(const std::string& sql);
    [[noreturn]] void _fail(const std::string& doing) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::unordered_map<std::string, Statement> _statements;
};

/// A table or column name as an SQL identifier.
std::string sqlName(const std::string& name);

} // namespace qvservice
