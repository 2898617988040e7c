#include "sync/LocalRecord.h"

#include "database/Transaction.h"
#include "support/Values.h"

#include <algorithm>

namespace qv {

bool isDeleted(const Value& row)
{
    return row["status"].text() == u"0";
}

bool isStamp(const QString& field)
{
    return field == u"last_modified_on" || field == u"last_modified_by" || field == u"added_date"
           || field == u"added_by";
}

QHash<LocalId, LocalRecord> LocalRecord::read(Transaction& tx, const QString& table,
                                              const QList<LocalId>& ids)
{
    if (!tx.models().contains(table)) {
        tx.fail("NO MODEL: " + table);
        return {};
    }
    const Rows rows = tx.queryIn(Sql("SELECT * FROM % WHERE id IN").with({Sql::name(table)}), ids).rows;
    Rows images = convertIdsToLive(tx, table, rows);
    const QList<RelationField> relations = relationFields(tx.models(), table);

    QHash<LocalId, LocalRecord> records;
    for (size_t position = 0; position < rows.size(); ++position) {
        const Value& row = rows[position];
        const ServerId serverId = toId(row["qv_id"]);
        const Value& image = images[position].set("id", serverId).set("qv_id", serverId);
        records.insert(row["id"].integer(), {table, row["id"].integer(), row, image, relations});
    }
    return records;
}

std::optional<LocalRecord> LocalRecord::read(Transaction& tx, const QString& table, LocalId id)
{
    const QHash<LocalId, LocalRecord> found = read(tx, table, QList<LocalId>{id});
    return found.isEmpty() ? std::nullopt : std::optional(*found.begin());
}

QStringList LocalRecord::fields() const
{
    QStringList names = row.keys();
    names.removeOne("id");
    names.removeOne("qv_id");
    return names;
}

bool LocalRecord::agree(const QString& field, const Value& oneImage, const Value& otherImage) const
{
    if (std::ranges::count(relations, field, &RelationField::name) > 0)
        return toId(oneImage[field]) == toId(otherImage[field]);
    return oneImage[field].text() == otherImage[field].text();
}

QStringList LocalRecord::changedSince(const Value& earlierImage) const
{
    QStringList changed = fields();
    changed.removeIf([&](const QString& field) { return agree(field, image, earlierImage); });
    return changed;
}

QList<RelationField> LocalRecord::unsentRelations() const
{
    QList<RelationField> unsent = relations;
    unsent.removeIf(
        [&](const RelationField& field) { return !isId(row[field.name]) || isId(image[field.name]); });
    return unsent;
}

QStringList LocalRecord::editedSince(const Value& earlierImage) const
{
    QStringList edited = changedSince(earlierImage);
    for (const RelationField& field : unsentRelations())
        edited.append(field.name);
    edited.removeDuplicates();
    return edited;
}

void LocalRecord::copyTo(Transaction& tx, LocalId destination, const QStringList& fieldNames) const
{
    if (fieldNames.isEmpty())
        return;
    std::vector<Sql> assignments;
    for (const QString& field : fieldNames)
        assignments.push_back(Sql::name(field) + Sql(" = ?", {row[field]}));
    tx.query("UPDATE " + Sql::name(table) + " SET " + Sql::join(assignments, ", ")
             + Sql(" WHERE id = ?", {destination}));

    for (const RelationField& field : relations) {
        if (fieldNames.contains(field.name))
            MissingRefs(tx).set(field, destination, isId(row[field.name]) ? 0 : toId(image[field.name]));
    }
}

} // namespace qv
