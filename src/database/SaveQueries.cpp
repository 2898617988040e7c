/*
 * Makes the INSERT or UPDATE that saves a record, and keeps its text for later records of the same
 * shape: same table, same kind of statement, same names in the same order, and a server id in both
 * or in neither. `getSaveQuery` finds or prepares the shape and then only collects the values. The
 * sources of a shape stand in the order of the placeholders in its text, and both are made
 * together in `_prepare`.
 */
#include "database/SaveQueries.h"

#include "database/TableModel.h"
#include "support/Values.h"

namespace qv {

namespace {

Sql insertText(const QString& table, const std::vector<Sql>& columns)
{
    // SQLite accepts no empty column list, so a row without values needs this form.
    if (columns.empty())
        return Sql("INSERT INTO % DEFAULT VALUES").with({Sql::name(table)});
    // The empty items only produce one placeholder per column; the caller keeps the text, not the
    // values.
    return Sql("INSERT INTO % (%) VALUES (%)")
        .with({Sql::name(table), Sql::join(columns, ", "), Sql::values(Value::Items(columns.size()))});
}

Sql updateText(const QString& table, const std::vector<Sql>& columns)
{
    // Two columns a and b give "a = ?, b = ?". With none to set, "id = id" keeps the statement
    // valid.
    const Sql assignments = columns.empty() ? "id = id" : Sql::join(columns, " = ?, ") + " = ?";
    return Sql("UPDATE % SET % WHERE id = ?").with({Sql::name(table), assignments});
}

} // namespace

Sql SaveQueries::getSaveQuery(const TableModel& table, const Value& record)
{
    // An id of 0 means a new row; any other id makes an UPDATE of that row.
    const LocalId id = toId(record["id"]);
    const Shape& shape = _shapeOf(table, record, id == 0);
    const Value::Members& members = record.members();

    Value::Items params;
    params.reserve(shape.sources.size() + 1);
    for (const Source& source : shape.sources) {
        const bool isGiven = source.member && !members[*source.member].second.isAbsent();
        params.push_back(
            getDbValue(source.encoding, isGiven ? members[*source.member].second : source.fallback));
    }
    // The id comes last because WHERE follows the assignments.
    if (id != 0)
        params.emplace_back(id);
    return Sql::trusted(shape.text, std::move(params));
}

Value SaveQueries::defaultsFor(const Value& record) const
{
    // Gives the caller the values that saving adds to the record, without looking at which columns
    // a table has.
    const Value defaults = _defaults(!isId(record["id"]));
    Value missing = Value::record();
    for (const auto& [key, value] : defaults.members()) {
        if (record[key].isAbsent())
            missing.set(key, value);
    }
    return missing;
}

Value SaveQueries::_defaults(bool isInsert) const
{
    // Both times come from the same `_now`, so a new row has equal creation and change times.
    Value defaults = Value::record({{"last_modified_on", _now}});
    return isInsert ? defaults.set("added_date", _now).set("status", 1) : defaults;
}

const SaveQueries::Shape& SaveQueries::_shapeOf(const TableModel& table, const Value& record, bool isInsert)
{
    const bool hasServerId = isId(record["qv_id"]);
    // The rows of one table mostly share their names, so the texts are mostly the very same.
    const auto sameKey = [](const QString& key, const Value::Member& member) {
        // Comparing address and size first spares the comparison of characters when two names
        // share their text.
        return (key.constData() == member.first.constData() && key.size() == member.first.size())
               || key == member.first;
    };
    const auto fits = [&](const Shape& shape) {
        // The order of the names counts, since a shape finds values by position. Of the table only
        // the name is compared, so its columns must stay the same while shapes are kept.
        return shape.isInsert == isInsert && shape.hasServerId == hasServerId && shape.table == table.name
               && std::ranges::equal(shape.keys, record.members(), sameKey);
    };
    // Rows come in runs of one shape.
    if (_lastShape < _shapes.size() && fits(_shapes[_lastShape]))
        return _shapes[_lastShape];
    for (size_t position = 0; position < _shapes.size(); ++position) {
        if (fits(_shapes[position])) {
            _lastShape = position;
            return _shapes[position];
        }
    }
    // Taken before the new shape is added, the size is that shape's position.
    _lastShape = _shapes.size();
    Shape& shape = _shapes.emplace_back(Shape{table.name, isInsert, hasServerId, record.keys()});
    _prepare(shape, table);
    return shape;
}

void SaveQueries::_prepare(Shape& shape, const TableModel& table) const
{
    const Value defaults = _defaults(shape.isInsert);
    std::vector<Sql> columns;
    const auto add = [&](const QString& key, std::optional<size_t> member) {
        // `qv_id` is unique, so it stays NULL until the server has given one; and a record that was read
        // before its commit must not take that id away again.
        const bool isLeftOut = key == u"id" || (key == u"qv_id" && !shape.hasServerId);
        // Names without a column in the table are dropped here.
        if (const Column* column = table.column(key); column && !isLeftOut) {
            columns.push_back(Sql::name(key));
            shape.sources.push_back({encodingOf(table, *column), member, defaults[key]});
        }
    };

    // The position counts dropped names too: in a record with id, an unknown name and a known one,
    // the known one keeps position 2, where `getSaveQuery` looks it up.
    size_t position = 0;
    for (const QString& key : std::as_const(shape.keys))
        add(key, position++);
    // Defaults are added only for names that the record lacks, so no column appears twice.
    for (const QString& key : defaults.keys()) {
        if (!shape.keys.contains(key))
            add(key, std::nullopt);
    }
    shape.text = (shape.isInsert ? insertText(table.name, columns) : updateText(table.name, columns)).text();
}

} // namespace qv
