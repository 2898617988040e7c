/*
 * Brings the local table definitions in line with the server's. The list of objects is recorded
 * first and yields the names whose definitions are requested; the reply fills _models, which
 * _updateNextTable() empties one table at a time. Triggers and the sync date come last, so a stage
 * that breaks off keeps the old date, while the tables already done keep their new shape.
 */
#include "sync/SyncModel.h"

#include "support/Values.h"
#include "sync/Replies.h"
#include "sync/SyncTables.h"
#include "sync/TableSchema.h"

namespace qv {

namespace {

/// Definitions that have been unchanged for longer than this many seconds are asked for again.
constexpr double refreshTimeout = 3600;

/// When an object's recorded definitions are asked for again.
struct RefreshRule {
    /// Invalid when there has been none.
    QDateTime lastModelSync;

    // An unreadable date counts as changed. With the last model sync 20 minutes ago, an object
    // modified 10 minutes ago applies by the second test, one modified 30 minutes ago does not,
    // and one modified two hours ago applies by its age.
    bool applies(const Value& object) const
    {
        const QString date = object["last_modified_on"].text();
        const QDateTime modified = parseDate(date).d;
        return !modified.isValid() || (lastModelSync.isValid() && modified > lastModelSync)
               || ageOf(date) > refreshTimeout;
    }
};

/// Writes the object into `object_list`, and tells whether its definitions must be asked for.
bool recordObject(Transaction& tx, Value object, const RefreshRule& rule)
{
    const Value known = tx.row({"SELECT id, qv_id, length(model) > 0 AS has_model FROM object_list "
                                "WHERE database_name = ? AND database_table = ?",
                                {object["database_name"].text(), object["database_table"].text()}});
    // The object's `id` arrives as the server's and is replaced by the local one in the next
    // statement, so `qv_id` has to be taken from it first. An object that is already recorded
    // keeps the `qv_id` it has.
    object.set("qv_id", known.isAbsent() ? object["id"] : known["qv_id"]);
    tx.save("object_list", object.remove("model").set("id", toId(known["id"])));
    // An earlier run may have ended between recording an object and storing its definitions.
    return !known["has_model"].flag() || rule.applies(object);
}

/// Gives the server's names of the tables whose definitions are needed.
QStringList recordObjects(Transaction& tx, const Rows& objects, const RefreshRule& rule)
{
    createBookkeeping(tx);
    QStringList updateList;
    for (const Value& object : objects) {
        const QString table = object["database_table"].text();
        // These are neither recorded nor added to the list of definitions to request.
        if (isReservedTable(table) || table.contains(u'.'))
            continue;
        // Core objects are requested without being written into `object_list`, because the first
        // test short-circuits the second.
        if (QVAPI::coreObjects.contains(table) || recordObject(tx, object, rule))
            updateList.append(getTableString(object));
    }
    // Core objects are requested even if the server's list lacks them. Those that the loop already
    // added under the same name are then removed as duplicates.
    updateList += QVAPI::coreObjects;
    updateList.removeDuplicates();
    return updateList;
}

// Core objects need their own test, since recordObjects() does not put them into `object_list`.
bool isRecordedObject(Transaction& tx, const QString& table)
{
    return QVAPI::coreObjects.contains(table)
           || tx.row({"SELECT id FROM object_list WHERE database_table = ?", {table}}).exists();
}

} // namespace

void SyncModel::_runSync()
{
    _date.clear();
    setTimedAmount(weight * 0.5, 15);
    run("getObjects", _context.withInstall(), [this](const Value& reply) { _recordObjects(reply); });
}

void SyncModel::_recordObjects(const Value& reply)
{
    const char* const context = "SyncModel::_recordObjects";
    if (!reply["rows"].isList())
        return abort(invalidResponse(), context);
    _noteDate(reply);

    const RefreshRule rule{parseDate(_context.profile()["last_model_sync_date"].text()).d};
    _context.db.transact(
        [reply, rule](Transaction& tx) { return recordObjects(tx, reply["rows"].items(), rule); },
        orAbort(context, [this](const QStringList& updateList) { _updateObjects(updateList); }), context);
}

void SyncModel::_updateObjects(const QStringList& updateList)
{
    run("models", _context.withInstall(Value::record({{"objects", Value::listOf(updateList)}})),
        [this](const Value& reply) { _updateObjectsFromModel(reply); });
}

void SyncModel::_updateObjectsFromModel(const Value& reply)
{
    if (!isMap(reply))
        return abort(invalidResponse(), "SyncModel::_updateObjectsFromModel");
    _noteDate(reply);
    addPercentProgress(25);
    setTimedAmount(weight - 2, 10);

    // The date sits among the table names in the reply and would otherwise be taken for a table.
    _models = Value(reply).remove("_date").members();
    _updateNextTable();
}

void SyncModel::_updateNextTable()
{
    if (_models.empty())
        return _complete();

    // Copies the first entry, which is erased below while the transaction may still be waiting.
    // Definitions of a table that is not recorded are used up without effect.
    const auto update = [table = getTableName(_models.front().first),
                         definitions = _models.front().second](Transaction& tx) {
        if (isRecordedObject(tx, table))
            updateTableFromModel(tx, table, definitions);
    };
    _models.erase(_models.begin());
    const char* const context = "SyncModel::_updateTableFromModel";
    // Each table has its own transaction, and the next begins only after it succeeds. A failure
    // therefore leaves the earlier tables updated and the rest untouched.
    _context.db.transact(update, orAbort(context, [this] { _updateNextTable(); }), context);
}

void SyncModel::_complete()
{
    const char* const context = "SyncModel::_finish";
    _context.db.transact(&createLoggingTriggers,
                         orAbort(context,
                                 [this] {
                                     // If no reply had a date, the previous one stays.
                                     if (!_date.isEmpty())
                                         _context.storeSyncDate("last_model_sync_date", _date);
                                     _finish();
                                 }),
                         context);
}

void SyncModel::_noteDate(const Value& reply)
{
    // The first date is kept, not the latest. Whatever changes on the server while the stage runs
    // is then newer than the stored date and is noticed by the next run.
    if (_date.isEmpty() && isDateText(reply["_date"]))
        _date = reply["_date"].text();
}

} // namespace qv
