/*
 * Takes records off the device that the server names as deleted or that a reload did not bring
 * back. Both ways pass through removable, which holds back records with an entry in the change log
 * and sets askAgain for them. In a reload, beginReload lists the committed records, markReturned
 * strikes out those that come, reportAwaitedTargets names awaited ones that are still pointed at
 * so that they can be fetched, and finishReload removes the rest. These steps must share one
 * database connection, because the list is a temporary table.
 */
#include "sync/Removals.h"

#include "database/Transaction.h"
#include "support/Values.h"
#include "sync/ChangeLog.h"
#include "sync/Relations.h"
#include "sync/SyncTables.h"

namespace qv {

namespace {

// Consulted by applyDeletions alone; finishReload removes the rows of these tables like any
// others.
const QStringList markedOnly{"contacts", "contact_accounts"};

QList<ServerId> idsOf(const Rows& values)
{
    QList<ServerId> ids;
    for (const Value& value : values) {
        // Takes both the server's bare ids and query rows with a `qv_id`, and drops whatever gives
        // 0.
        if (const ServerId id = toId(value.isRecord() ? value["qv_id"] : value))
            ids.append(id);
    }
    return ids;
}

/// The local ids of those of the records that are on the device and not in the change log. A record that the
/// device does not know may be one of its own inserts whose answer is still to come, which would settle as
/// live once that answer names it: the download is then asked for again after the answer.
QList<LocalId> removable(Transaction& tx, const QString& table, const QList<ServerId>& serverIds,
                         StoreReport& report)
{
    const QHash<ServerId, LocalId> known = localIdsOf(tx, table, serverIds);
    // Compares with the distinct ids, since `known` has one entry for each. For 5, 5 and 7, all on
    // the device, both sides are 2; the plain list would count 3 and ask again for nothing.
    if (known.size() < QSet<ServerId>(serverIds.begin(), serverIds.end()).size()
        && !ChangeLog(tx).unansweredInserts(table).empty())
        report.askAgain = true;
    QList<LocalId> ids = known.values();
    for (const ChangeEntry& entry : ChangeLog(tx).entriesOf(table, ids)) {
        // A record may have several entries in the change log; after the first, this finds nothing
        // more to remove.
        ids.removeOne(entry.recId);
        report.askAgain = true;
    }
    return ids;
}

void removeRows(Transaction& tx, const QString& table, const QList<LocalId>& ids)
{
    // Must come before the DELETE, because it reads the server ids from the rows that are about to
    // go.
    MissingRefs(tx).detach(table, ids);
    tx.queryIn(Sql("DELETE FROM % WHERE id IN").with({Sql::name(table)}), ids);
}

void createAwaitedList(Transaction& tx)
{
    tx.query("CREATE TEMP TABLE IF NOT EXISTS awaited_records (object TEXT, qv_id INTEGER, "
             "PRIMARY KEY (object, qv_id)) WITHOUT ROWID");
}

} // namespace

void applyDeletions(Transaction& tx, const Value& deleted, StoreReport& report)
{
    for (const auto& [table, serverIds] : deleted.members()) {
        if (!isSynchronised(tx.models(), table))
            continue;
        // Only marking keeps the row, so what points at a contact or an account stays linked and
        // needs no detaching.
        const QList<LocalId> ids = removable(tx, table, idsOf(serverIds.items()), report);
        if (markedOnly.contains(table))
            tx.queryIn(Sql("UPDATE % SET status = 0 WHERE id IN").with({Sql::name(table)}), ids);
        else
            removeRows(tx, table, ids);
    }
}

void beginReload(Transaction& tx, const QStringList& tables)
{
    createAwaitedList(tx);
    // An earlier reload on this connection may have broken off and left its list behind.
    tx.query("DELETE FROM awaited_records");
    for (const QString& table : tables) {
        // Records without a server id are not listed. No download could bring them back, and
        // finishReload would take them for removed.
        tx.query(Sql("INSERT OR IGNORE INTO awaited_records SELECT ?, qv_id FROM % WHERE qv_id > 0", {table})
                     .with({Sql::name(table)}));
    }
}

void markReturned(Transaction& tx, const QString& table, const QList<ServerId>& ids)
{
    if (ids.isEmpty())
        return;
    // Rows are also stored when no reload has begun on this connection, and the table would then
    // not exist yet.
    createAwaitedList(tx);
    tx.queryIn(Sql("DELETE FROM awaited_records WHERE object = ? AND qv_id IN", {table}), ids);
}

void reportAwaitedTargets(Transaction& tx, const QStringList& tables, StoreReport& report)
{
    for (const QString& table : tables) {
        for (const RelationField& field : relationsTo(tx.models(), table)) {
            // Pointing records that are themselves still awaited do not count. A target is
            // reported if a returned or new record points at it, but not if its only links come
            // from records that may be removed along with it.
            const Sql select("SELECT DISTINCT t.qv_id AS qv_id FROM % s CROSS JOIN % t ON t.id = s.% "
                             "WHERE t.qv_id IN (SELECT qv_id FROM awaited_records WHERE object = ?) "
                             "AND s.id NOT IN (SELECT o.id FROM awaited_records a CROSS JOIN % o "
                             "ON o.qv_id = a.qv_id WHERE a.object = ?)",
                             {table, field.table});
            const Sql source = Sql::name(field.table);
            // Has to happen before finishReload: once these ids have been fetched and stored,
            // markReturned takes them off the list.
            for (const ServerId id :
                 idsOf(tx.rows(select.with({source, Sql::name(table), Sql::name(field.name), source}))))
                report.missingRef[table].insert(id);
        }
    }
}

void finishReload(Transaction& tx, const QStringList& tables, StoreReport& report)
{
    for (const QString& table : tables) {
        const Rows awaited = tx.rows({"SELECT qv_id FROM awaited_records WHERE object = ?", {table}});
        const QList<LocalId> ids = removable(tx, table, idsOf(awaited), report);
        removeRows(tx, table, ids);
        // Names what was really removed, without the records held back for their edits, so that
        // their recent items can be dropped.
        for (const LocalId id : ids)
            report.deleted.append({table, id});
    }
    tx.query("DELETE FROM awaited_records");
}

} // namespace qv
