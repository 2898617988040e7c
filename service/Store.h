#pragma once

#include "service/Clock.h"
#include "service/Database.h"
#include "service/Table.h"

namespace qvservice {

/// The company's records. Beside its columns each has `_changed` (the second of its last change),
/// `_removed` and `_on_request`. No record is ever erased, so no id is given twice.
/// An unknown table, column or record throws.
class Store {
public:
    /// Creates the tables and columns that the database lacks.
    Store(Database& database, const Clock& clock, std::vector<Table> tables);

    const std::vector<Table>& tables() const { return _tables; }
    /// Null when there is none.
    const Table* find(const std::string& name) const;
    const Table& table(const std::string& name) const;

    Id insert(const std::string& tableName, Row values, Reach reach = Reach::Download);
    void update(const std::string& tableName, Id id, Row values);
    void remove(const std::string& tableName, Id id);
    void define(const std::string& tableName, const Field& field);
    /// Dates every change so far before any download's `start`.
    void forgetChanges();

    /// Also a removed record; empty when there never was one.
    Row row(const std::string& tableName, Id id) const;
    std::vector<Row> rows(const std::string& tableName, const Row& having = {}) const;

private:
    void _create(const Table& table);
    const std::string& _insertSql(const Table& table);
    void _linkToParent(const std::string& tableName, Id id, const Row& values);

    Database& _database;
    const Clock& _clock;
    std::vector<Table> _tables;
    std::map<std::string, std::string> _insertSqlByTable;
};

} // namespace qvservice
