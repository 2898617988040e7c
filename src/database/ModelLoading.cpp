/*
 * Loads what the application knows of each table: its columns from the engine, and its labels and
 * field definitions from `object_list`. `readModels` only collects, and the cache changes when
 * `LoadedModels::applyTo` is called on the result.
 */
#include "database/ModelLoading.h"

#include "database/Transaction.h"
#include "support/Json.h"

namespace qv {

namespace {

/// On this device an event's owner is never chosen, and its next step is called what it is used for.
void adaptEvents(QVModel& events)
{
    // The type "None" makes `isViewable` false at every user level.
    for (FieldDefinition& field : events.fields) {
        if (field.name == u"users_id")
            field.type = "None";
        else if (field.name == u"next_action_step")
            field.label = "Call/Visit Notes";
    }
}

TableModel readModel(Transaction& tx, const QString& table)
{
    // Of several rows for one table, the one with the highest id counts.
    const Value object = tx.row({"SELECT qv_id, label, singular, model FROM object_list "
                                 "WHERE database_table = ? ORDER BY id DESC LIMIT 1",
                                 {table}});
    TableModel model{.name = table,
                     .fields = tx.columns(table),
                     .label = object["label"].text(),
                     .singular = object["singular"].text(),
                     .id = object["qv_id"].integer(),
                     .qvmodel = QVModel::decode(fromEscapedJson(object["model"].text()).data)};
    if (table == u"events")
        adaptEvents(model.qvmodel);
    return model;
}

} // namespace

void LoadedModels::applyTo(TableModels& cache) const
{
    // Emptying the cache first drops tables that are gone, which is right only when the load
    // covered all of them.
    if (isComplete)
        cache = {};
    for (const TableModel& table : tables)
        cache.insert(table);
}

LoadedModels readModels(Transaction& tx, bool force, QStringList onlyTables)
{
    for (QString& table : onlyTables)
        table = getTableName(table);
    // A single name narrows the load to its table, or to nothing when there is no such table,
    // which fails below. With several names, tables that the cache lacks are read as well.
    const bool isSingle = onlyTables.size() == 1;

    QStringList tables = tx.tableNames();
    if (isSingle)
        tables = tables.contains(onlyTables.first()) ? onlyTables : QStringList();
    if (tables.isEmpty())
        tx.fail("Could not load model");

    // A forced load of one table is not complete; otherwise `applyTo` would throw away all the
    // others.
    LoadedModels loaded{.isComplete = force && !isSingle};
    for (const QString& table : std::as_const(tables)) {
        if (force || !tx.models().contains(table) || onlyTables.contains(table))
            loaded.tables << readModel(tx, table);
    }
    return loaded;
}

} // namespace qv
