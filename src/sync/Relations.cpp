/*
 * Translates relation fields between local and server ids and keeps account of relations that
 * cannot be translated yet. relationFields decides from the table models which columns count, and
 * the conversions, detach and redirect all build on it. A downloaded target that is not on the
 * device leaves 0 in the field; its server id goes to missing_refs, from where convertIdsToLive
 * sends it and resolve later fills the field. Merged copies are tracked apart from this, in
 * merged_records, so that an old local id still leads to the surviving record.
 */
#include "sync/Relations.h"

#include "database/Transaction.h"
#include "support/Values.h"

#include <QSet>

namespace qv {

namespace {

const QStringList excludeRel{"business_lines", "regions", "offices", "users"};

/// The distinct ids that the rows hold in a field.
QList<qint64> idsIn(const Rows& rows, const QString& field)
{
    QSet<qint64> ids;
    for (const Value& row : rows) {
        // Empty fields and values that are no id give 0 and are left out, so 0 is not looked up as
        // a record.
        if (const qint64 id = toId(row[field]))
            ids.insert(id);
    }
    return ids.values();
}

/// Maps one of a table's two id columns to the other.
QHash<qint64, qint64> mapIds(Transaction& tx, const QString& table, const char* from, const char* to,
                             const QList<qint64>& ids)
{
    const TableModel* model = tx.models().find(table);
    // Without a `qv_id` column there is nothing to map. Callers see the same as for records that
    // were not found.
    if (!model || !model->column("qv_id"))
        return {};

    // The statement ends at IN because queryIn supplies the list. `from` goes in as it stands and
    // must be one of the two column names, whereas the table name passes through Sql::name.
    const Sql select = Sql("SELECT id, qv_id FROM % WHERE % IN").with({Sql::name(table), from});
    QHash<qint64, qint64> map;
    for (const Value& row : tx.queryIn(select, ids).rows)
        map.insert(row[from].integer(), row[to].integer());
    return map;
}

} // namespace

QList<RelationField> relationFields(const TableModels& models, const QString& table)
{
    const TableModel& model = models[table];
    QList<RelationField> fields;
    for (const FieldDefinition& field : model.qvmodel.fields) {
        const bool isKey = field.name == u"id" || field.name == u"qv_id";
        // The definitions may name a field for which the table has no column. Those are left out
        // because the names returned here are built into SQL.
        if (field.rel && !isKey && !excludeRel.contains(field.rel->table) && model.column(field.name))
            fields.append({table, field.name, field.rel->table});
    }
    return fields;
}

QList<RelationField> relationsTo(const TableModels& models, const QString& target)
{
    QList<RelationField> fields;
    for (const QString& table : models.names())
        fields.append(relationFields(models, table));
    fields.removeIf([&](const RelationField& field) { return field.target != target; });
    return fields;
}

// Ids that are not on the device have no entry, so `value()` gives 0 for them. Repeated ids share
// one entry, which lets callers compare the size with the number of distinct ids.
QHash<ServerId, LocalId> localIdsOf(Transaction& tx, const QString& table, const QList<ServerId>& ids)
{
    return mapIds(tx, table, "qv_id", "id", ids);
}

MissingRefs::Targets MissingRefs::of(const QString& table, const QList<LocalId>& ids)
{
    const Sql select("SELECT rec_id, field, target_id FROM missing_refs WHERE object = ? AND rec_id IN",
                     {table});
    Targets targets;
    for (const Value& row : _tx.queryIn(select, ids).rows)
        targets.insert({row["rec_id"].integer(), row["field"].text()}, row["target_id"].integer());
    return targets;
}

void MissingRefs::set(const RelationField& field, LocalId id, ServerId target)
{
    if (target == 0) {
        _tx.query({"DELETE FROM missing_refs WHERE object = ? AND rec_id = ? AND field = ?",
                   {field.table, id, field.name}});
        return;
    }
    _tx.query({"INSERT OR REPLACE INTO missing_refs (object, rec_id, field, target, target_id) "
               "VALUES (?, ?, ?, ?, ?)",
               {field.table, id, field.name, field.target, target}});
}

void MissingRefs::dropOverwritten(const QString& table, LocalId id)
{
    for (const auto& [recId, field] : of(table, {id}).keys()) {
        const Sql select =
            Sql("SELECT % FROM % WHERE id = ?", {id}).with({Sql::name(field), Sql::name(table)});
        // A real id in the field means that it has been set since. Its entry has to go, or resolve
        // would overwrite the new choice when the old target arrives. A field that still holds 0
        // keeps its entry.
        if (isId(_tx.scalar(select)))
            set({table, field, {}}, id, 0);
    }
}

// Expects the arrived records to have been written already, since their local ids are put into
// other rows. If field `f` of record 4 waits for server id 90 and `arrived` maps 90 to 12, the
// field becomes 12 and the entry is deleted.
void MissingRefs::resolve(const QString& target, const QHash<ServerId, LocalId>& arrived)
{
    // Mostly nothing waits, and that one look spares a long list of ids.
    if (_tx.row({"SELECT 1 FROM missing_refs WHERE target = ? LIMIT 1", {target}}).isAbsent())
        return;
    // Shared by the SELECT and the DELETE, so that the entries removed are the ones whose fields
    // were just set.
    const Sql waiting(" FROM missing_refs WHERE target = ? AND target_id IN", {target});
    const QList<ServerId> ids = arrived.keys();
    const Rows refs = _tx.queryIn("SELECT *" + waiting, ids).rows;
    for (const Value& ref : refs) {
        _tx.query(Sql("UPDATE % SET % = ? WHERE id = ?", {arrived[ref["target_id"].integer()], ref["rec_id"]})
                      .with({Sql::name(ref["object"].text()), Sql::name(ref["field"].text())}));
    }
    if (!refs.empty())
        _tx.queryIn("DELETE" + waiting, ids);
}

// Has to run while the records are still in their table, because the join reads their server ids
// there. If record 4 points at local id 12 with server id 90, an entry for 90 is written and the
// field becomes 0.
void MissingRefs::detach(const QString& table, const QList<LocalId>& ids)
{
    for (const RelationField& field : relationsTo(_tx.models(), table)) {
        const Sql source = Sql::name(field.table);
        const Sql column = Sql::name(field.name);
        // Must precede the UPDATE, which clears the very values that this statement searches for.
        // CROSS JOIN makes SQLite start from the pointing table.
        _tx.queryIn(Sql("INSERT OR REPLACE INTO missing_refs (object, rec_id, field, target, target_id) "
                        "SELECT ?, s.id, ?, ?, t.qv_id FROM % s CROSS JOIN % t ON t.id = s.% WHERE s.% IN",
                        {field.table, field.name, table})
                        .with({source, Sql::name(table), column, column}),
                    ids);
        _tx.queryIn(Sql("UPDATE % SET % = 0 WHERE % IN").with({source, column, column}), ids);
    }
    // Comes last because the loop may have added entries for the leaving records themselves, when
    // they point at one another.
    _tx.queryIn(Sql("DELETE FROM missing_refs WHERE object = ? AND rec_id IN", {table}), ids);
}

void MergedRecords::note(const QString& table, LocalId copy, LocalId original)
{
    // A copy of a copy leads to the same original in one step.
    _tx.query(
        {"UPDATE merged_records SET into_id = ? WHERE object = ? AND into_id = ?", {original, table, copy}});
    // If 9 was merged into 7 and 7 now goes into 3, the update has already turned 9's entry to 3
    // and this adds 7's own. holderOf can thus do with a single lookup.
    _tx.query({"INSERT OR REPLACE INTO merged_records (object, rec_id, into_id) VALUES (?, ?, ?)",
               {table, copy, original}});
}

LocalId MergedRecords::holderOf(const QString& table, LocalId id)
{
    const Value original =
        _tx.scalar({"SELECT into_id FROM merged_records WHERE object = ? AND rec_id = ?", {table, id}});
    // The second query runs only for an id that has been merged. A row that still exists under the
    // id takes precedence over the entry.
    if (!original.exists()
        || _tx.row(Sql("SELECT 1 FROM % WHERE id = ?", {id}).with({Sql::name(table)})).exists())
        return id;
    return original.integer();
}

void MergedRecords::redirect(const QString& table, Value& record)
{
    // Mostly nothing has been merged, and that one look spares the others.
    if (!_tx.row("SELECT 1 FROM merged_records LIMIT 1").exists())
        return;
    for (const RelationField& field : relationFields(_tx.models(), table)) {
        const LocalId id = toId(record[field.name]);
        // An empty field gives 0 on both sides and is left untouched.
        if (const LocalId holder = id ? holderOf(field.target, id) : 0; holder != id)
            record.set(field.name, holder);
    }
}

Rows convertIdsToLive(Transaction& tx, const QString& table, Rows rows)
{
    // Looked up by the rows' local ids, which the loop leaves alone because relationFields leaves
    // out `id`.
    const MissingRefs::Targets missing = MissingRefs(tx).of(table, idsIn(rows, "id"));
    for (const RelationField& field : relationFields(tx.models(), table)) {
        const QHash<LocalId, ServerId> serverIds =
            mapIds(tx, field.target, "id", "qv_id", idsIn(rows, field.name));
        for (Value& row : rows) {
            const LocalId target = toId(row[field.name]);
            // A field that holds 12 becomes 90 if that is the target's server id. A field that
            // holds 0 also becomes 90 if missing_refs has 90 for it, and otherwise stays 0.
            row.set(field.name,
                    target ? serverIds.value(target) : missing.value({toId(row["id"]), field.name}));
        }
    }
    return rows;
}

QList<MissingRef> convertIdsToOffline(Transaction& tx, const QString& table, Rows& rows)
{
    QList<MissingRef> missing;
    for (const RelationField& field : relationFields(tx.models(), table)) {
        const QHash<ServerId, LocalId> localIds = localIdsOf(tx, field.target, idsIn(rows, field.name));
        for (size_t position = 0; position < rows.size(); ++position) {
            const Value& value = rows[position][field.name];
            if (value.isAbsent())
                continue;
            // Read before `set` below replaces the value that `value` refers to.
            const ServerId target = toId(value);
            const LocalId local = localIds.value(target);
            if (target && !local)
                missing.append({position, field, target});
            rows[position].set(field.name, local);
        }
    }
    return missing;
}

} // namespace qv
