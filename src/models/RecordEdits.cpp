/*
 * Prepares form data for saving and passes writes on to the sync layer. `convertRelData` turns the
 * labels picked in relation fields into ids within one transaction, while `save` and `remove` run
 * as edits of `QVSync`. The jobs own copies of what they need, so they do not depend on this
 * object while they run.
 */
#include "models/RecordEdits.h"

#include "database/Dbhandler.h"
#include "database/FieldSelect.h"
#include "support/Values.h"
#include "sync/Edit.h"
#include "sync/QVSync.h"

namespace qv {
namespace {

// What the entry states itself goes before the field's definition, which only fills the gaps. A
// table given with a prefix loses it: "account.users" becomes "users".
RelationEntry completed(RelationEntry entry, const TableModels& models, const QString& obj)
{
    const FieldDefinition* definition = models.field(obj, entry.field);
    const Relation rel = definition ? definition->rel.value_or(Relation{}) : Relation{};
    entry.table = entry.table.isEmpty() ? rel.table : entry.table.section('.', -1);
    if (entry.fields.isEmpty())
        entry.fields = rel.fields;
    entry.fields = labelFields(models, {.table = entry.table, .fields = entry.fields});
    return entry;
}

// Trusts the entry's id only while the label of that row still equals the entry's label, ignoring
// case. Otherwise the label decides, so a text changed after a choice does not keep the old id.
qint64 relatedId(Transaction& tx, const RelationEntry& entry)
{
    if (entry.table.isEmpty() || entry.fields.isEmpty())
        return toId(entry.id); // A definition that names no label leaves nothing to check against.

    std::vector<Sql> columns;
    // Several label fields are compared as one text with spaces between: "Ann" and "Lee" match the
    // label "Ann Lee".
    for (const QString& field : entry.fields)
        columns.push_back(Sql::name(field));
    const Sql name = Sql::join(columns, " || ' ' || ");
    // Users are referred to by server id, other tables by local id. The alias `id` lets the code
    // below treat both alike.
    const Sql key = Sql::name(entry.table == u"users" ? "qv_id" : "id");
    const Sql select =
        Sql("SELECT % AS id, % AS name FROM % WHERE ").with({key, name, Sql::name(entry.table)});

    if (const qint64 held = toId(entry.id)) {
        const Value row = tx.row(select + key + Sql(" = ?", {held}));
        if (row.exists() && row["name"].text().compare(entry.label, Qt::CaseInsensitive) == 0)
            return held;
    }
    return tx.row(select + name + Sql(" LIKE ? LIMIT 1", {entry.label}))["id"].integer();
}

// A field named "a->b" sets `b` within the record held under `a`. That record is copied, changed
// and put back, so its other members stay.
void store(Value& formData, const QString& field, qint64 id)
{
    const QStringList path = field.split("->");
    if (path.size() == 2)
        formData.set(path[0], Value(formData[path[0]]).set(path[1], id));
    else
        formData.set(field, id);
}

} // namespace

RecordEdits::RecordEdits(Dbhandler& db, QVSync& qvsync, QString obj)
    : _db(db), _qvsync(qvsync), _obj(std::move(obj))
{}

void RecordEdits::convertRelData(QList<RelationEntry> entries, Value formData, Callback done) const
{
    auto convert = [obj = _obj, entries = std::move(entries),
                    formData = std::move(formData)](Transaction& tx) {
        Value converted = formData;
        // Entries are applied in order, so for a repeated field the last one counts.
        for (const RelationEntry& entry : entries)
            store(converted, entry.field, relatedId(tx, completed(entry, tx.models(), obj)));
        return converted;
    };
    _db.transact(std::move(convert), std::move(done), "RecordEdits::convertRelData");
}

void RecordEdits::save(Value record, Callback done) const
{
    auto write = [obj = _obj, record = std::move(record)](Edit& edit) -> Value {
        // Returns the record with the id that the save gave, which is how a caller learns the id
        // of a new record.
        return Value(record).set("id", edit.save(obj, record));
    };
    _qvsync.edit(std::move(write), std::move(done));
}

void RecordEdits::remove(LocalId id, Callback done) const
{
    _qvsync.edit([obj = _obj, id](Edit& edit) { edit.remove(obj, id); }, std::move(done));
}

} // namespace qv
