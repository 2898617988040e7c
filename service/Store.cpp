#include "service/Store.h"

#include <algorithm>
#include <stdexcept>

namespace qvservice {

namespace {

constexpr Id idsPerTable = 1000;

const Column& columnOf(const Table& table, const std::string& name)
{
    const Column* column = table.column(name);
    if (!column)
        throw std::invalid_argument("No column " + name + " in " + table.name);
    return *column;
}

} // namespace

Store::Store(Database& database, const Clock& clock, std::vector<Table> tables)
    : _database(database), _clock(clock), _tables(std::move(tables))
{
    _database.transact([this] {
        for (const Table& each : _tables)
            _create(each);
    });
}

const Table* Store::find(const std::string& name) const
{
    const auto found = std::ranges::find(_tables, name, &Table::name);
    return found == _tables.end() ? nullptr : &*found;
}

const Table& Store::table(const std::string& name) const
{
    const Table* found = find(name);
    if (!found)
        throw std::invalid_argument("No table " + name);
    return *found;
}

Id Store::insert(const std::string& tableName, Row values, Reach reach)
{
    const Table& target = table(tableName);
    const std::string date = _clock.date();
    values.insert({{"status", "1"}, {"added_date", date}, {"last_modified_on", date}});

    Params params{_clock.now(), Id{reach == Reach::OnRequest}};
    params.reserve(params.size() + target.columns.size());
    size_t used = 0;
    for (const Column& column : target.columns) {
        const auto given = values.find(column.name);
        used += given != values.end();
        params.emplace_back(column.canonical(given == values.end() ? "" : given->second));
    }
    if (used != values.size())
        throw std::invalid_argument("A value names no column of " + tableName);

    _database.run(_insertSql(target), params);
    const Id id = _database.insertedId();
    _linkToParent(tableName, id, values);
    return id;
}

void Store::update(const std::string& tableName, Id id, Row values)
{
    if (row(tableName, id).empty())
        throw std::invalid_argument("No record " + std::to_string(id) + " in " + tableName);
    values.emplace("last_modified_on", _clock.date());

    std::string sql = "UPDATE " + sqlName(tableName) + " SET _changed = ?";
    Params params{_clock.now()};
    for (const auto& [name, value] : values) {
        sql += ", " + sqlName(name) + " = ?";
        params.emplace_back(columnOf(table(tableName), name).canonical(value));
    }
    params.emplace_back(id);
    _database.run(sql + " WHERE id = ?", params);
    _linkToParent(tableName, id, values);
}

void Store::remove(const std::string& tableName, Id id)
{
    update(tableName, id, {{"status", "0"}});
    _database.run("UPDATE " + sqlName(tableName) + " SET _removed = 1 WHERE id = ?", {id});
}

void Store::define(const std::string& tableName, const Field& field)
{
    Table& target = _tables[&table(tableName) - _tables.data()];
    const Column column(field);
    const auto known = std::ranges::find(target.columns, field.name, &Column::name);
    if (known == target.columns.end())
        target.columns.push_back(column);
    else
        *known = column;
    // A second ahead: a client that read the definitions within this second must ask again.
    target.definedOn = _clock.date(1);
    _insertSqlByTable.erase(tableName);
    _create(target);

    const std::string from = sqlName(tableName);
    const std::string name = sqlName(field.name);
    const std::string select = "SELECT id, " + name + " FROM " + from;
    const std::string update = "UPDATE " + from + " SET " + name + " = ? WHERE id = ?";
    for (const Row& each : _database.rows(select))
        _database.run(update, {column.canonical(each.at(field.name)), each.at("id")});
}

void Store::forgetChanges()
{
    for (const Table& each : _tables)
        _database.run("UPDATE " + sqlName(each.name) + " SET _changed = 0");
}

Row Store::row(const std::string& tableName, Id id) const
{
    const std::vector<Row> found = _database.rows(
        "SELECT " + table(tableName).columnList() + " FROM " + sqlName(tableName) + " WHERE id = ?", {id});
    return found.empty() ? Row() : found.front();
}

std::vector<Row> Store::rows(const std::string& tableName, const Row& having) const
{
    const Table& source = table(tableName);
    std::string sql = "SELECT " + source.columnList() + " FROM " + sqlName(tableName) + " WHERE NOT _removed";
    Params params;
    for (const auto& [name, value] : having) {
        sql += " AND " + sqlName(name) + " = ?";
        params.emplace_back(columnOf(source, name).canonical(value));
    }
    return _database.rows(sql + " ORDER BY id", params);
}

void Store::_create(const Table& table)
{
    const std::string name = sqlName(table.name);
    std::string sql = "CREATE TABLE IF NOT EXISTS " + name
                      + " (id INTEGER PRIMARY KEY, _changed INTEGER, _removed INTEGER, _on_request INTEGER";
    for (const Column& column : table.columns) {
        if (column.name != "id")
            sql += ", " + sqlName(column.name) + " TEXT";
    }
    _database.run(sql + ")");

    const std::vector<Row> present = _database.rows("PRAGMA table_info(" + name + ")");
    for (const Column& column : table.columns) {
        if (std::ranges::none_of(present, [&](auto& info) { return info.at("name") == column.name; }))
            _database.run("ALTER TABLE " + name + " ADD " + sqlName(column.name) + " TEXT");
    }
}

// Takes `_changed`, `_on_request` and the columns; an id of 0 stands for the next free one.
const std::string& Store::_insertSql(const Table& table)
{
    std::string& sql = _insertSqlByTable[table.name];
    if (!sql.empty())
        return sql;
    const std::string name = sqlName(table.name);
    sql = "INSERT INTO " + name + " (_removed, _changed, _on_request, " + table.columnList()
          + ") VALUES (0, ?, ?, COALESCE(NULLIF(?, '0'), (SELECT MAX(id) FROM " + name + ") + 1, "
          + std::to_string(table.id * idsPerTable + 1) + ")";
    for (size_t column = 1; column < table.columns.size(); ++column)
        sql += ", ?";
    return sql += ")";
}

// Clients find the accounts below an account through a link table that only the service writes.
void Store::_linkToParent(const std::string& tableName, Id id, const Row& values)
{
    constexpr char links[] = "contact_accounts_parents";
    const auto parent = values.find("contact_accounts_id");
    if (tableName != "contact_accounts" || parent == values.end())
        return;
    const std::string account = std::to_string(id);
    for (const Row& link : rows(links, {{"contact_accounts_id", account}}))
        remove(links, std::stoll(link.at("id")));
    if (std::strtoll(parent->second.c_str(), nullptr, 10) > 0)
        insert(links, {{"contact_accounts_id", account}, {"parents_id", parent->second}});
}

} // namespace qvservice
