#include "sync/RowStore.h"

#include "database/Transaction.h"
#include "support/Values.h"
#include "sync/DeletedSeries.h"
#include "sync/Edit.h"
#include "sync/PendingEdit.h"
#include "sync/Removals.h"
#include "sync/Replies.h"
#include "sync/SyncTables.h"

#include <algorithm>

namespace qv {

namespace {

bool isWellFormed(const ReceivedTable& table)
{
    const qsizetype idPosition = table.fields.lastIndexOf(u"id");
    return std::ranges::all_of(table.rows, [&](const Value& row) {
        if (row.isRecord())
            return isId(row["id"]);
        return row.size() == table.fields.size() && isId(row.at(idPosition));
    });
}

/// Turns the rows of one table into records whose `qv_id` is the server id.
class RecordMaker {
public:
    explicit RecordMaker(const QStringList& fields)
        : _fields(fields), _idPosition(fields.lastIndexOf(u"id")),
          _distinct(!fields.contains(u"qv_id") && QSet(fields.begin(), fields.end()).size() == fields.size())
    {}

    Value operator()(const Value& row) const
    {
        if (row.isRecord())
            return Value(row).set("qv_id", toId(row["id"]));

        Value::Members members;
        members.reserve(size_t(_fields.size()) + 1);
        // First, where the many looks for it find it at once; after a column of that name, which it replaces.
        if (_distinct)
            members.emplace_back(_serverId, toId(row.at(_idPosition)));
        for (qsizetype position = 0; position < _fields.size(); ++position)
            members.emplace_back(_fields[position], row.at(position));
        if (!_distinct)
            members.emplace_back(_serverId, toId(row.at(_idPosition)));
        return _distinct ? Value::distinctRecord(std::move(members)) : Value::record(std::move(members));
    }

private:
    const QStringList& _fields;
    const qsizetype _idPosition;
    /// Whether the server named no column twice, so that the records need no search for repeated names.
    const bool _distinct;
    const QString _serverId = QStringLiteral("qv_id");
};

ServerId serverIdOf(const Value& record)
{
    return record["qv_id"].integer();
}

/// Whether a downloaded record holds all that was sent of a new one. The server may have filled in the
/// blanks.
bool looksLike(const Value& record, const Value& sent)
{
    return std::ranges::all_of(sent.members(), [&](const Value::Member& member) {
        const QString ours = member.second.text();
        const Value& theirs = record[member.first];
        if (ours.isEmpty() || ours == u"0" || isStamp(member.first) || theirs.isAbsent())
            return true;
        return ours == theirs.text() || (ours.toDouble() != 0 && ours.toDouble() == theirs.text().toDouble());
    });
}

/// Stores the rows of one transaction.
class RowWriter {
public:
    RowWriter(Transaction& tx, const QString& table, const QString& serverNow, StoreReport& report)
        : _tx(tx), _table(table), _serverNow(serverNow), _report(report)
    {}

    void write(Rows records)
    {
        QList<ServerId> serverIds;
        std::ranges::transform(records, std::back_inserter(serverIds), serverIdOf);
        _localIds = localIdsOf(_tx, _table, serverIds);
        markReturned(_tx, _table, _localIds.keys());
        _leaveOwnInsertsOut(records);

        const QList<PendingEdit> edits = PendingEdit::capture(_tx, _table, _localIds.values());
        const QList<MissingRef> missing = convertIdsToOffline(_tx, _table, records);
        _forgetMissingRefs(records);
        for (Value& record : records)
            _writeRecord(record);
        _noteMissingRefs(records, missing);

        for (const PendingEdit& edit : edits) {
            _report.askAgain |= edit.restore(_tx) == PendingEdit::Server::Disagrees;
            _report.deleted.removeAll(std::pair(_table, edit.id()));
        }
        _retireWhatADeletedSeriesTook();
        _resolveMissingRefs();
    }

private:
    /// Until the answer to an insert has been stored, the server's copy of it would pass for another record.
    void _leaveOwnInsertsOut(Rows& records)
    {
        for (const Value& sent : ChangeLog(_tx).unansweredInserts(_table)) {
            _report.askAgain |= 0 < std::erase_if(records, [&](const Value& record) {
                                    return !_localIds.contains(serverIdOf(record)) && looksLike(record, sent);
                                });
        }
    }

    /// The deletion of a series marks the events that the device holds at that moment, with their attendees.
    /// Those that arrive later go the same way, or they would come back: before the deletion has been
    /// committed, and after it too while the device still holds the series, until the download that follows
    /// the deletion has ended.
    void _retireWhatADeletedSeriesTook()
    {
        if (!mayBeTakenByDeletedSeries(_tx, _table))
            return;
        const Rows taken =
            _tx.queryIn(takenByDeletedSeries(_table, _serverNow) + " AND r.id IN", _localIds.values()).rows;
        if (taken.empty())
            return;
        Edit edit(_tx);
        for (const Value& row : taken)
            edit.remove(_table, row["id"].integer());
    }

    void _forgetMissingRefs(const Rows& records)
    {
        const MissingRefs::Targets before = MissingRefs(_tx).of(_table, _localIds.values());
        if (before.isEmpty())
            return;
        for (const RelationField& field : relationFields(_tx.models(), _table)) {
            for (const Value& record : records) {
                const LocalId id = _localIds.value(serverIdOf(record));
                if (record.has(field.name) && before.contains({id, field.name}))
                    MissingRefs(_tx).set(field, id, 0);
            }
        }
    }

    void _writeRecord(Value& record)
    {
        LocalId& id = _localIds[serverIdOf(record)];
        if (id != 0 && isDeleted(record))
            _report.deleted.append({_table, id});
        id = _tx.upsert(_table, record.set(QStringLiteral("id"), id));
    }

    void _noteMissingRefs(const Rows& records, const QList<MissingRef>& missing)
    {
        for (const MissingRef& ref : missing) {
            MissingRefs(_tx).set(ref.field, _localIds.value(serverIdOf(records[ref.row])), ref.target);
            _report.missingRef[ref.field.target].insert(ref.target);
        }
    }

    void _resolveMissingRefs()
    {
        MissingRefs(_tx).resolve(_table, _localIds);
        if (const auto wanted = _report.missingRef.find(_table); wanted != _report.missingRef.end()) {
            for (const ServerId serverId : _localIds.keys())
                wanted->remove(serverId);
        }
    }

    Transaction& _tx;
    const QString& _table;
    const QString& _serverNow;
    StoreReport& _report;
    QHash<ServerId, LocalId> _localIds;
};

} // namespace

ResponseOf<ReceivedTables> decodeTables(const Value& data, const TableModels& models)
{
    if (!isMap(data))
        return invalidResponse();

    ReceivedTables tables;
    for (const auto& [name, content] : data.members()) {
        if (!isSynchronised(models, name))
            continue;
        const ReceivedTable table{name, content["fields"].texts(), content["rows"].items()};
        if (!isMap(content) || !isWellFormed(table)
            || (table.rows.empty() && content["numrows"].number() > 0))
            return invalidResponse();
        if (!table.rows.empty())
            tables.append(table);
    }
    std::ranges::stable_sort(tables, {}, [](const ReceivedTable& table) { return syncRank(table.name); });
    return Responses::of(tables);
}

void storeRows(Transaction& tx, const QString& table, const QStringList& fields, const Rows& rows,
               const QString& serverNow, StoreReport& report)
{
    const RecordMaker toRecord(fields);
    Rows records;
    records.reserve(rows.size());
    for (const Value& row : rows)
        records.push_back(toRecord(row));
    RowWriter(tx, table, serverNow, report).write(std::move(records));
}

} // namespace qv
