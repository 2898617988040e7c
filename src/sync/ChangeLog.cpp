/*
 * Keeps the state of a changed record in three tables that share the key of object and rec_id. The
 * row in modified_records makes the entry, while the rows for sent images and set-back fields
 * exist only as long as there is something to hold. Reads join the three into a ChangeEntry, and
 * store() splits it up again. Images are kept as JSON text, with an empty text for an absent one.
 * A commit stores what it sends, and its reply then either removes the entry or stores it with a
 * new snapshot.
 */
#include "sync/ChangeLog.h"

#include "database/Transaction.h"
#include "support/Json.h"

namespace qv {

namespace {

constexpr int mostRefusals = 5;

// The left joins keep entries that have not been sent or set back. The aliases tell the three
// record columns apart for decodeEntries(), and the text ends in a space because callers append
// their WHERE.
const char* const selectEntries =
    "SELECT m.id, m.object, m.rec_id, m.record, s.record AS sent, s.original AS sent_original, "
    "b.record AS set_back "
    "FROM modified_records m "
    "LEFT JOIN sent_records s ON s.object = m.object AND s.rec_id = m.rec_id "
    "LEFT JOIN set_back_records b ON b.object = m.object AND b.rec_id = m.rec_id ";

QString encodeImage(const Value& image)
{
    return image.isRecord() ? toEscapedJson(image) : QStringLiteral("");
}

Value decodeImage(const Value& stored)
{
    // A row missing from a join arrives here as null, whose text is empty, and so gives an absent
    // image.
    if (stored.text().isEmpty())
        return {};
    const Response decoded = fromEscapedJson(stored.text());
    return !decoded.error && decoded.data.isRecord() ? decoded.data : Value();
}

QList<ChangeEntry> decodeEntries(const Rows& rows)
{
    QList<ChangeEntry> entries;
    for (const Value& row : rows) {
        // The values fill ChangeEntry by position. The last four have the same type, so the
        // compiler would not notice a swap.
        entries.append({row["id"].integer(), row["object"].text(), row["rec_id"].integer(),
                        decodeImage(row["record"]), decodeImage(row["sent"]),
                        decodeImage(row["sent_original"]), decodeImage(row["set_back"])});
    }
    return entries;
}

} // namespace

qint64 ChangeLog::entryId(const QString& table, LocalId id)
{
    return _tx.scalar({"SELECT id FROM modified_records WHERE object = ? AND rec_id = ?", {table, id}})
        .integer();
}

std::optional<ChangeEntry> ChangeLog::find(const QString& table, LocalId id)
{
    const QList<ChangeEntry> found = entriesOf(table, {id});
    return found.isEmpty() ? std::nullopt : std::optional(found.last());
}

QList<ChangeEntry> ChangeLog::entriesOf(const QString& table)
{
    return decodeEntries(_tx.rows(selectEntries + Sql("WHERE m.object = ?", {table})));
}

QList<ChangeEntry> ChangeLog::entriesOf(const QString& table, const QList<LocalId>& ids)
{
    return decodeEntries(
        _tx.queryIn(selectEntries + Sql("WHERE m.object = ? AND m.rec_id IN", {table}), ids).rows);
}

QList<ChangeEntry> ChangeLog::entries(const QList<qint64>& entryIds)
{
    // takeBatch() takes its order of tables from the order of these entries.
    return decodeEntries(_tx.queryIn(selectEntries + Sql("WHERE m.id IN"), entryIds, " ORDER BY m.id").rows);
}

Rows ChangeLog::unansweredInserts(const QString& table)
{
    Rows images;
    for (const Value& row : _tx.rows({"SELECT record FROM sent_records WHERE object = ?", {table}})) {
        // The image is in server form, so its id is the server's, and 0 marks a record that had
        // none when it was sent.
        if (const Value image = decodeImage(row["record"]); image.isRecord() && image["id"].integer() == 0)
            images.push_back(image);
    }
    return images;
}

void ChangeLog::add(const QString& table, LocalId id, const Value& snapshot)
{
    // This does not look for an earlier entry of the record; entryId() tells whether there is one.
    _tx.query({"INSERT INTO modified_records (rec_id, object, record) VALUES (?, ?, ?)",
               {id, table, encodeImage(snapshot)}});
}

void ChangeLog::store(const ChangeEntry& entry)
{
    _tx.query(
        {"UPDATE modified_records SET record = ? WHERE id = ?", {encodeImage(entry.snapshot), entry.id}});
    if (entry.setBack.size() == 0)
        _forgetSetBack(entry.table, entry.recId);
    else
        _tx.query({"INSERT OR REPLACE INTO set_back_records (object, rec_id, record) VALUES (?, ?, ?)",
                   {entry.table, entry.recId, encodeImage(entry.setBack)}});
    // An entry without a sent image loses its row in sent_records, and the count of refusals with
    // it.
    if (!entry.sent.isRecord())
        return _forgetSent(entry.table, entry.recId);

    const Value::Items values{encodeImage(entry.sent), encodeImage(entry.sentOriginal), entry.table,
                              entry.recId};
    // The update comes first because replacing the row would lose its count of refusals. Both
    // statements take their values in the same order.
    if (_tx.query(
               {"UPDATE sent_records SET record = ?, original = ? WHERE object = ? AND rec_id = ?", values})
            .changes
        == 0)
        _tx.query(
            {"INSERT INTO sent_records (record, original, object, rec_id) VALUES (?, ?, ?, ?)", values});
}

void ChangeLog::remove(const QString& table, LocalId id)
{
    _tx.query({"DELETE FROM modified_records WHERE object = ? AND rec_id = ?", {table, id}});
    _forgetSent(table, id);
    _forgetSetBack(table, id);
}

void ChangeLog::countRefusal(const ChangeEntry& entry)
{
    const Sql record(" WHERE object = ? AND rec_id = ?", {entry.table, entry.recId});
    _tx.query("UPDATE sent_records SET refusals = refusals + 1" + record);
    // The count has just been raised, so the fifth refusal deletes the row. The entry itself stays
    // in modified_records, and the next batch that takes it sends the record's present image.
    _tx.query("DELETE FROM sent_records" + record + Sql(" AND refusals >= ?", {mostRefusals}));
}

void ChangeLog::_forgetSent(const QString& table, LocalId id)
{
    _tx.query({"DELETE FROM sent_records WHERE object = ? AND rec_id = ?", {table, id}});
}

void ChangeLog::_forgetSetBack(const QString& table, LocalId id)
{
    _tx.query({"DELETE FROM set_back_records WHERE object = ? AND rec_id = ?", {table, id}});
}

} // namespace qv
