#pragma once

#include "support/Value.h"

#include <QList>

#include <optional>

namespace qv {

class Transaction;

/// A record that has changed since its last commit. Both images are in server form (see
/// `LocalRecord::image`).
struct ChangeEntry {
    /// The order of logging.
    qint64 id = 0;
    QString table;
    LocalId recId = 0;
    /// The record as the server last had it; absent for an insert.
    Value snapshot;
    /// The record as it went into a commit request whose answer has not been stored; else absent. The server
    /// may or may not have acted on that request.
    Value sent;
    /// The `original` that went with `sent`, which a repeat carries again whatever the set-back fields have
    /// learnt since; absent for an insert, and for an entry sent before the original was kept with it.
    Value sentOriginal;
    /// The fields that the user has set back to the snapshot's value, each with the value that it replaced,
    /// as stored (a relation names its target's local id, as that may have no server id yet); else absent.
    /// Such a field is still the user's edit: see `Edit::update`.
    Value setBack;
};

/// The change log (`modified_records`), what has been sent of it with its original (`sent_records`) and its
/// set-back fields (`set_back_records`), within one transaction.
class ChangeLog {
public:
    explicit ChangeLog(Transaction& tx) : _tx(tx) {}

    /// The id of the record's entry; 0 when it has none.
    qint64 entryId(const QString& table, LocalId id);
    std::optional<ChangeEntry> find(const QString& table, LocalId id);
    QList<ChangeEntry> entriesOf(const QString& table);
    QList<ChangeEntry> entriesOf(const QString& table, const QList<LocalId>& ids);
    /// The entries with these ids, which must be ascending.
    QList<ChangeEntry> entries(const QList<qint64>& entryIds);
    /// What was sent of the table's new records that have no server id yet.
    Rows unansweredInserts(const QString& table);

    /// An absent snapshot logs an insert.
    void add(const QString& table, LocalId id, const Value& snapshot);
    /// Writes both images of an entry back.
    void store(const ChangeEntry& entry);
    void remove(const QString& table, LocalId id);

    /// Notes that the server turned down a request with this entry. After several such answers what was sent
    /// is forgotten, so that content which the server will never take cannot block its own correction.
    void countRefusal(const ChangeEntry& entry);

private:
    void _forgetSent(const QString& table, LocalId id);
    void _forgetSetBack(const QString& table, LocalId id);

    Transaction& _tx;
};

} // namespace qv
