/*
 * Reads single records for display. `readRecord` runs one statement made of the `FieldSelect` of
 * each defined field, then adds the ids of relations that found no row, and last the sharing
 * permissions, for which it needs the `qv_id` just read.
 */
#include "database/RecordReads.h"

#include "database/FieldSelect.h"
#include "database/Transaction.h"
#include "support/Values.h"

namespace qv {

namespace {

Sql recordQuery(const TableModels& models, const TableModel& table, LocalId id)
{
    std::vector<Sql> columns{Sql::name(table.name, "qv_id") + " AS qv_id"};
    std::vector<Sql> sources{Sql::name(table.name)};
    // Starting with the main table's name makes a relation of the table to itself join under
    // another alias, such as "events1" for events.
    QStringList joined{table.name};
    for (const FieldDefinition& field : table.qvmodel.fields) {
        const FieldSelect select = getFieldSelect(models, table, field.name, joined);
        columns.push_back(select.select);
        sources.push_back(select.join);
    }
    // The id is the only parameter, because the selects and joins hold none.
    return Sql("SELECT % FROM % WHERE % = ?", {id})
        .with({Sql::join(columns, ", "), Sql::join(sources, " "), Sql::name(table.name, "id")});
}

/// Lets a form keep a relation that it cannot show.
void addStoredRelations(Transaction& tx, const TableModel& table, LocalId id, Value& record)
{
    // The shown record has lost the id of a relation without a match, so the raw row is read too.
    // If the column holds 42 and no related row matches, the field is null and `<field>_stored` is
    // 42.
    const Value stored = tx.row(Sql("SELECT * FROM % WHERE id = ?", {id}).with({Sql::name(table.name)}));
    for (const FieldDefinition& field : table.qvmodel.fields) {
        if (field.rel && record[field.name].isNull() && isId(stored[field.name]))
            record.set(field.name + "_stored", stored[field.name]);
    }
}

Value permissionsOf(Transaction& tx, const QString& table, ServerId record, ServerId user)
{
    Value permissions = Value::record();
    const Sql shared(
        "SELECT 1 FROM object_permissions WHERE object_id = ? AND object = ? AND users_id = ? LIMIT 1",
        {record, table, user});
    // A record without a server id has 0 here and cannot have been shared, so the query is
    // skipped.
    if (record != 0 && tx.row(shared).exists())
        permissions.set(QString::number(user), user);
    return permissions;
}

} // namespace

Value readRecord(Transaction& tx, const TableModel& table, LocalId id, ServerId userId)
{
    const QueryResult found = tx.query(recordQuery(tx.models(), table, id));
    if (found.numrows != 1) {
        // The transaction is marked as failed before the empty value is returned, so a caller has
        // to heed the failure and not just the value.
        tx.fail("Record not found.");
        return {};
    }
    Value record = found.first();
    addStoredRelations(tx, table, id, record);
    return record.set("permissions", permissionsOf(tx, table.name, toId(record["qv_id"]), userId));
}

Value readAddress(Transaction& tx, const QString& hash)
{
    // NULL sorts lowest in SQLite, so a row with an `mq_link_id` comes before one without.
    return tx.row({"SELECT * FROM address WHERE hash = ? ORDER BY mq_link_id DESC LIMIT 1", {hash}});
}

} // namespace qv
