/*
 * Describes the store's tables to a client as JSON: a list of the objects, and for named tables
 * their fields, field groups and field order. A table's model is built column by column, and a
 * column that refers to another table gets that table's name and label columns from the store.
 * Nothing is changed or kept here.
 */
#include "service/Definitions.h"

#include "service/Store.h"

namespace qvservice {

namespace {

Json relationTo(const Store& store, const std::string& name)
{
    // The object list is the one target that is no table of records.
    const Table* target = store.find(name);
    return {{"table", target ? target->qualifiedName() : name},
            {"fields", target ? Json(target->labelColumns) : Json::array({"label"})},
            {"on", "id"}};
}

Json definitionOf(const Store& store, const Column& column)
{
    // These three keys are present for every column. Those below are added only when they apply,
    // so a missing key stands for "no" or "none".
    Json definition{{"label", column.label.empty() ? column.name : column.label},
                    {"type", column.type},
                    {"dbtype", column.dbtype}};
    if (column.name == "id")
        definition["primary"] = "1";
    if (!column.group.empty())
        definition["group"] = column.group;
    if (column.required)
        definition["required"] = "1";
    if (column.level > 0)
        definition["level"] = std::to_string(column.level);
    if (column.hasOptions())
        definition["options"] = "1";
    if (const std::string length = column.length(); !length.empty())
        definition["length"] = length;
    if (!column.relation.empty())
        definition["rel"] = relationTo(store, column.relation);
    return definition;
}

Json modelOf(const Store& store, const Table& table)
{
    Json fields;
    std::vector<std::string> groups;
    std::vector<std::string> order;
    for (const Column& column : table.columns) {
        fields[column.name] = definitionOf(store, column);
        order.push_back(column.name);
        // A column without a group counts under "Record Details" here, although its own definition
        // then has no `group` key.
        const std::string group = column.group.empty() ? "Record Details" : column.group;
        const bool shown = column.type != "None" && column.type != "hidden";
        // Groups stand in the order in which their first shown column appears. A group with
        // nothing but hidden columns is left out, while `fieldOrder` still names those columns.
        if (shown && std::ranges::find(groups, group) == groups.end())
            groups.push_back(group);
    }
    // The order is sent as a list of its own because the members of a JSON object have no order.
    return {{"fields", std::move(fields)}, {"groups", groups}, {"fieldOrder", order}};
}

} // namespace

Json objectList(const Store& store)
{
    Json rows = Json::array();
    for (const Table& table : store.tables()) {
        if (!table.listed)
            continue;
        rows.push_back({{"id", std::to_string(table.id)},
                        {"database_name", table.database},
                        {"database_table", table.name},
                        {"name", table.name},
                        {"singular", table.singular},
                        {"label", table.plural},
                        {"core_object", "1"},
                        {"can_edit", "1"},
                        {"create_link", "1"},
                        {"levels_id", "1"},
                        {"last_updated_on", std::to_string(Clock::secondsOf(table.definedOn))},
                        {"last_modified_on", table.definedOn}});
    }
    return rows;
}

Json fieldDefinitions(const Store& store, const std::vector<std::string>& names)
{
    Json models = Json::object();
    for (const std::string& name : names) {
        // The lookup drops the database prefix but the key keeps it, so the client finds the model
        // under the name it used. Unknown names are passed over.
        if (const Table* table = store.find(withoutDatabase(name)))
            models[name] = modelOf(store, *table);
    }
    return models;
}

std::string withoutDatabase(const std::string& name)
{
    // Cuts at the last dot: "a.b.c" gives "c", and a name without a dot comes back whole.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace qvservice
