#include "sync/CommitBatch.h"

#include "database/Transaction.h"
#include "support/Values.h"
#include "sync/LocalRecord.h"
#include "sync/SyncTables.h"

#include <algorithm>

namespace qv {

namespace {

QList<qint64> nextEntryIds(Transaction& tx, int limit, const QSet<qint64>& skipped)
{
    QMap<qsizetype, QList<qint64>> byRank;
    for (const Value& entry : tx.rows("SELECT id, object FROM modified_records ORDER BY id")) {
        if (!skipped.contains(entry["id"].integer()))
            byRank[syncRank(entry["object"].text())].append(entry["id"].integer());
    }
    return byRank.isEmpty() ? QList<qint64>() : byRank.first().mid(0, limit);
}

/// The tables of the entries, in the order in which they first occur.
QStringList tablesOf(const QList<ChangeEntry>& entries)
{
    QStringList tables;
    for (const ChangeEntry& entry : entries)
        tables.append(entry.table);
    tables.removeDuplicates();
    return tables;
}

QList<LocalId> recordsOf(const QList<ChangeEntry>& entries, const QString& table)
{
    QList<LocalId> ids;
    for (const ChangeEntry& entry : entries) {
        if (entry.table == table)
            ids.append(entry.recId);
    }
    return ids;
}

/// The values that the user replaced in the entry's set-back fields, a merged copy giving way to its
/// original.
Value replacedValues(Transaction& tx, const ChangeEntry& entry)
{
    Value replaced = entry.setBack;
    MergedRecords(tx).redirect(entry.table, replaced);
    return replaced;
}

/// The set-back fields as the commit names them in its original: what the user replaced, in server form. A
/// link to a record that has no server id yet keeps the snapshot's value, and so goes as unchanged, until
/// that record has one (see `setBackToNewRecords`).
Value setBackOnServer(Transaction& tx, const ChangeEntry& entry)
{
    const Value replaced = replacedValues(tx, entry);
    Value onServer = convertIdsToLive(tx, entry.table, {replaced}).front();
    for (const RelationField& field : relationFields(tx.models(), entry.table)) {
        if (toId(replaced[field.name]) != 0 && !isId(onServer[field.name]))
            onServer.set(field.name, entry.snapshot[field.name]);
    }
    return onServer;
}

/// The record as the server last had it, but for the fields that the user set back, which hold the value that
/// the user replaced: the server sees the field as changed, and meets a change made elsewhere as a conflict.
Value originalOf(Transaction& tx, const ChangeEntry& entry)
{
    if (!entry.snapshot.isRecord())
        return "";
    Value original = entry.snapshot;
    if (entry.setBack.size() == 0)
        return original;
    const Value setBack = setBackOnServer(tx, entry);
    for (const QString& field : entry.setBack.keys())
        original.set(field, setBack[field]);
    return original;
}

/// Those of the set-back links whose original went without the id of the record that the user replaced, as
/// that had none yet, and that still stand: a later commit gives the id, once the record has one. A deletion
/// has nothing to say of its links.
Value setBackToNewRecords(Transaction& tx, const ChangeEntry& entry, const LocalRecord& record,
                          const Value& sentOriginal)
{
    Value waiting;
    if (entry.setBack.size() == 0 || isDeleted(entry.sent) || isDeleted(record.row))
        return waiting;
    const Value replaced = replacedValues(tx, entry);
    const Value onServer = convertIdsToLive(tx, entry.table, {replaced}).front();
    const QStringList editedSince = record.editedSince(entry.sent);
    for (const RelationField& field : relationFields(tx.models(), entry.table)) {
        const LocalId target = toId(replaced[field.name]);
        if (!target || editedSince.contains(field.name))
            continue;
        const ServerId id = toId(onServer[field.name]);
        if (id ? toId(sentOriginal[field.name]) != id : ChangeLog(tx).entryId(field.target, target) != 0)
            waiting.set(field.name, entry.setBack[field.name]);
    }
    return waiting;
}

Value itemFor(Transaction& tx, const ChangeEntry& entry)
{
    Value original = entry.sentOriginal.isRecord() ? entry.sentOriginal : originalOf(tx, entry);
    Value updated = Value::list();
    if (entry.sent.isRecord())
        (isDeleted(entry.sent) ? original : updated) = Value(entry.sent).set("offline_id", entry.recId);
    return Value::record({{"original", original}, {"updated", updated}});
}

/// Notes the present image of each of the table's records that has not been sent before, with the original
/// that goes with it, and gives their items.
Value prepareItems(Transaction& tx, QList<ChangeEntry>& entries, const QString& table)
{
    const QHash<LocalId, LocalRecord> records = LocalRecord::read(tx, table, recordsOf(entries, table));
    Value items;
    for (ChangeEntry& entry : entries) {
        if (entry.table != table)
            continue;
        if (!entry.sent.isRecord() && records.contains(entry.recId)) {
            entry.sent = records[entry.recId].image;
            entry.sentOriginal = originalOf(tx, entry);
            ChangeLog(tx).store(entry);
        }
        items.set(QString::number(entry.recId), itemFor(tx, entry));
    }
    return items;
}

/// A download that ran while the answer to an insert was outstanding has stored the server's copy beside the
/// original. The original takes over the copy's values, edits and place, but keeps its own later edits.
void mergeCopy(Transaction& tx, const LocalRecord& original, const LocalRecord& copy)
{
    ChangeLog log(tx);
    std::optional<ChangeEntry> entry = log.find(original.table, original.id);
    if (!entry)
        return;
    const std::optional<ChangeEntry> copyEntry = log.find(copy.table, copy.id);
    const Value& onServer = copyEntry && copyEntry->snapshot.isRecord() ? copyEntry->snapshot : copy.image;

    const QStringList edited = original.editedSince(entry->sent);
    QStringList taken = copy.fields();
    taken.removeIf([&](const QString& field) { return edited.contains(field); });
    copy.copyTo(tx, original.id, taken);
    for (const QString& field : std::as_const(taken))
        entry->sent.set(field, onServer[field]);
    log.store(*entry);

    for (const RelationField& field : relationsTo(tx.models(), copy.table)) {
        tx.query(Sql("UPDATE % SET % = ? WHERE % = ?", {original.id, copy.id})
                     .with({Sql::name(field.table), Sql::name(field.name), Sql::name(field.name)}));
    }
    log.remove(copy.table, copy.id);
    MissingRefs(tx).detach(copy.table, {copy.id});
    tx.query(Sql("DELETE FROM % WHERE id = ?", {copy.id}).with({Sql::name(copy.table)}));
    MergedRecords(tx).note(copy.table, copy.id, original.id);
}

/// The records that the service names in its conflicts. Without its own conflict, a new record that got no id
/// has not been taken, whatever else the service refused.
QSet<LocalId> conflictedRecords(const Value& conflicts)
{
    QSet<LocalId> records;
    const auto note = [&](const Value& conflict) {
        if (const LocalId id = toId(conflict["offline_id"]))
            records.insert(id);
    };
    for (const Value& conflict : conflicts.items())
        note(conflict);
    for (const auto& [key, conflict] : conflicts.members())
        note(conflict);
    return records;
}

/// Stores one reply.
class ReplyWriter {
public:
    ReplyWriter(Transaction& tx, const CommitBatch& batch) : _tx(tx), _batch(batch) {}

    WriteBack write(const Value& reply)
    {
        QStringList answered = tablesOf(_batch.entries);
        answered.removeIf(
            [&](const QString& table) { return !reply[table].isRecord() && !reply[table].isList(); });

        // All ids first: a record may point at another one of the same request.
        for (const QString& table : std::as_const(answered))
            _storeIds(table, reply[table]["ids"]);
        for (const QString& table : std::as_const(answered))
            _settleTable(table, reply[table]["conflicts"]);
        return _result;
    }

private:
    void _storeIds(const QString& table, const Value& pairs)
    {
        const QList<LocalId> sent = recordsOf(_batch.entries, table);
        QHash<LocalId, ServerId> given;
        for (const Value& pair : pairs.items()) {
            const LocalId id = toId(pair["offline_id"]);
            const ServerId serverId = toId(pair["id"]);
            if (!serverId || !sent.contains(id))
                continue;
            // The first id that a record gets counts; a record holds only one.
            if (const ServerId first = given.value(id); first != 0) {
                if (first != serverId)
                    _result.extraIds.append(QString("a second id for %1 %2: %3, after %4")
                                                .arg(table)
                                                .arg(id)
                                                .arg(serverId)
                                                .arg(first));
                continue;
            }
            given.insert(id, serverId);
            _storeId(table, id, serverId);
        }
    }

    void _storeId(const QString& table, LocalId id, ServerId serverId)
    {
        // A copy is younger than its original. Any other holder of the id makes the update below fail.
        if (const LocalId holder = localIdsOf(_tx, table, {serverId}).value(serverId); holder > id)
            _mergeIfCopy(table, id, holder);
        const Sql update("UPDATE % SET qv_id = ? WHERE id = ?", {serverId, id});
        if (_tx.query(update.with({Sql::name(table)})).changes > 0)
            MissingRefs(_tx).resolve(table, {{serverId, id}});
    }

    void _mergeIfCopy(const QString& table, LocalId id, LocalId holder)
    {
        const std::optional<LocalRecord> original = LocalRecord::read(_tx, table, id);
        const std::optional<LocalRecord> copy = LocalRecord::read(_tx, table, holder);
        const std::optional<ChangeEntry> holderEntry = ChangeLog(_tx).find(table, holder);
        const bool holderIsNew = holderEntry && !holderEntry->snapshot.isRecord();
        if (!original || !copy || original->serverId() != 0 || holderIsNew)
            return;
        mergeCopy(_tx, *original, *copy);
        _result.mergedCopies.append({table, holder});
    }

    void _settleTable(const QString& table, const Value& conflicts)
    {
        if (conflicts.size() > 0)
            _tx.query({"INSERT INTO unreported_conflicts (number) VALUES (?)", {conflicts.size()}});
        const QSet<LocalId> conflicted = conflictedRecords(conflicts);

        const QList<LocalId> ids = recordsOf(_batch.entries, table);
        const QHash<LocalId, LocalRecord> records = LocalRecord::read(_tx, table, ids);
        for (const ChangeEntry& entry : ChangeLog(_tx).entriesOf(table, ids)) {
            const auto record = records.find(entry.recId);
            if (record != records.end() && record->serverId() != 0)
                _settle(entry, *record);
            else if (record == records.end() || isDeleted(entry.sent) || conflicted.contains(entry.recId))
                ChangeLog(_tx).remove(table, entry.recId);
            else
                continue; // An insert that got neither an id nor a conflict of its own has not been taken.
            ++_result.settled;
        }
    }

    void _settle(ChangeEntry entry, const LocalRecord& record)
    {
        const Value& sentOriginal = _batch.payload[entry.table][QString::number(entry.recId)]["original"];
        Value setBack = setBackToNewRecords(_tx, entry, record, sentOriginal);
        const bool waits = _waitsForTarget(record) || setBack.size() > 0;
        if (!waits && record.changedSince(entry.sent).isEmpty())
            return ChangeLog(_tx).remove(entry.table, entry.recId);

        entry.snapshot =
            std::exchange(entry.sent, {}).set("id", record.serverId()).set("qv_id", record.serverId());
        entry.sentOriginal = {};
        entry.setBack = std::move(setBack);
        ChangeLog(_tx).store(entry);
        if (waits)
            _result.waitingEntries.insert(entry.id);
    }

    bool _waitsForTarget(const LocalRecord& record)
    {
        return !isDeleted(record.row)
               && std::ranges::any_of(record.unsentRelations(), [&](const RelationField& field) {
                      return ChangeLog(_tx).entryId(field.target, toId(record.row[field.name])) != 0;
                  });
    }

    Transaction& _tx;
    const CommitBatch& _batch;
    WriteBack _result;
};

} // namespace

CommitBatch takeBatch(Transaction& tx, int limit, const QSet<qint64>& skippedEntries)
{
    createBookkeeping(tx);
    CommitBatch batch;
    batch.unreportedConflicts = tx.scalar("SELECT sum(number) FROM unreported_conflicts").toInt();
    batch.entries = ChangeLog(tx).entries(nextEntryIds(tx, limit, skippedEntries));
    for (const QString& table : tablesOf(batch.entries))
        batch.payload.set(table, prepareItems(tx, batch.entries, table));
    return batch;
}

WriteBack writeBack(Transaction& tx, const CommitBatch& batch, const Value& reply)
{
    return ReplyWriter(tx, batch).write(reply);
}

void forgetConflicts(Transaction& tx)
{
    tx.query("DELETE FROM unreported_conflicts");
}

} // namespace qv
