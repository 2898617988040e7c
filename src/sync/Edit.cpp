#include "sync/Edit.h"

#include "support/Values.h"
#include "sync/ChangeLog.h"
#include "sync/LocalRecord.h"
#include "sync/SyncTables.h"

namespace qv {

namespace {

const char* const invalidRecord = "Invalid record!";

/// A record before an update, with its change-log entry.
struct BeforeUpdate {
    ChangeEntry entry;
    LocalRecord record;
};

/// The record as it is before an update, when its entry holds a snapshot and no request is on its way with
/// it; else none. What was sent goes again unchanged, and counts as edited whatever differs from it.
std::optional<BeforeUpdate> readBeforeUpdate(Transaction& tx, const QString& table, LocalId id)
{
    if (tx.failed())
        return std::nullopt;
    std::optional<ChangeEntry> entry = ChangeLog(tx).find(table, id);
    if (!entry || !entry->snapshot.isRecord() || entry->sent.isRecord())
        return std::nullopt;
    std::optional<LocalRecord> record = LocalRecord::read(tx, table, id);
    if (!record)
        return std::nullopt;
    return BeforeUpdate{std::move(*entry), std::move(*record)};
}

// A field that an update sets back to what the server last had is still the user's edit: should another
// device change it meanwhile, a download would otherwise take that value over it unseen, and the commit would
// have nothing to say. The entry notes the value that the update replaced, which the commit gives as the
// field's original (see `originalOf` in CommitBatch.cpp), and forgets it once the user changes the field to
// anything else.
void noteSetBackFields(Transaction& tx, BeforeUpdate before)
{
    ChangeEntry& entry = before.entry;
    const std::optional<LocalRecord> after = LocalRecord::read(tx, before.record.table, before.record.id);
    if (tx.failed() || !after)
        return;
    // Compared as stored: a relation to a record that has no server id yet looks like none in an image.
    const QStringList edited = after->editedSince(entry.snapshot);
    bool changed = false;
    for (const QString& field : after->fields()) {
        const Value& replaced = before.record.row[field];
        if (isStamp(field) || field == u"status" || after->row[field].text() == replaced.text())
            continue;
        if (!edited.contains(field)) {
            entry.setBack.set(field, replaced);
            changed = true;
        } else if (entry.setBack.has(field)) {
            entry.setBack.remove(field);
            changed = true;
        }
    }
    if (changed)
        ChangeLog(tx).store(entry);
}

} // namespace

Edit::Edit(Transaction& transaction, Records* putOff) : _tx(transaction), _putOff(putOff)
{
    createBookkeeping(_tx);
    if (_putOff)
        _lastGuardedEntry = _tx.scalar("SELECT max(id) FROM modified_records").integer();
}

LocalId Edit::insert(const QString& table, Value record)
{
    MergedRecords(_tx).redirect(table, record);
    const LocalId id = _tx.save(table, record.remove("id").remove("qv_id"))["id"].integer();
    logChange(table, id, Change::Insert);
    return failed() ? 0 : id;
}

void Edit::update(const QString& table, LocalId copyOrId, Value changes)
{
    const LocalId id = MergedRecords(_tx).holderOf(table, copyOrId);
    logChange(table, id, Change::Update);
    // A deleted record is committed as a deletion, which would swallow the change.
    const Value row = _tx.row(Sql("SELECT * FROM % WHERE id = ?", {id}).with({Sql::name(table)}));
    if (row.isAbsent() || (isDeleted(row) && !changes.has("status")))
        fail(invalidRecord);
    MergedRecords(_tx).redirect(table, changes);
    std::optional<BeforeUpdate> before = readBeforeUpdate(_tx, table, id);
    _tx.save(table, changes.remove("qv_id").set("id", id));
    if (before)
        noteSetBackFields(_tx, std::move(*before));
}

LocalId Edit::save(const QString& table, const Value& record)
{
    const LocalId id = toId(record["id"]);
    if (id == 0)
        return insert(table, record);
    update(table, id, record);
    return id;
}

void Edit::remove(const QString& table, LocalId copyOrId)
{
    const LocalId id = MergedRecords(_tx).holderOf(table, copyOrId);
    logChange(table, id, Change::Delete);
    if (_tx.query(Sql("UPDATE % SET status = 0 WHERE id = ?", {id}).with({Sql::name(table)})).changes == 0)
        fail(invalidRecord);
}

void Edit::logChange(const QString& table, LocalId id, Change action)
{
    if (failed())
        return;
    _touched.insert({table, id});
    if (const qint64 entry = ChangeLog(_tx).entryId(table, id))
        _report.putOff |= entry <= _lastGuardedEntry;
    else if (action == Change::Insert)
        ChangeLog(_tx).add(table, id, {});
    else
        _logSnapshot(table, id, action);
}

void Edit::logChanges(const QString& table, const QList<LocalId>& ids, Change action)
{
    for (const LocalId id : ids)
        logChange(table, id, action);
}

Edit::Report Edit::finish()
{
    for (const auto& [table, id] : std::as_const(_touched))
        MissingRefs(_tx).dropOverwritten(table, id);

    // Waiting behind an earlier edit of the same record keeps the two in order.
    if (_putOff && (_report.putOff || _putOff->intersects(_touched))) {
        _putOff->unite(_touched);
        fail("The record is being committed.");
        return {.putOff = true, .logEntry = {}};
    }
    return _report;
}

void Edit::_logSnapshot(const QString& table, LocalId id, Change action)
{
    if (const std::optional<LocalRecord> record = LocalRecord::read(_tx, table, id))
        return ChangeLog(_tx).add(table, id, record->image);

    if (!_tx.models().contains(table)) {
        _report.logEntry = "QVSync::convertIdsToLive - NO MODEL: " + table;
    } else if (!failed()) {
        _report.logEntry = QString("Invalid record in QVSync::logChange: %1 / %2 / %3")
                               .arg(table, QString::number(id), QString::number(int(action)));
        fail(invalidRecord);
    }
}

} // namespace qv
