#pragma once

#include "support/Value.h"

#include <QHash>
#include <QList>

/// Relation fields hold local ids on the device and server ids on the wire. All of this runs inside a job.

namespace qv {

class TableModels;
class Transaction;

/// A column of `table` that holds the local id of a record of `target`.
struct RelationField {
    QString table;
    QString name;
    QString target;
};

/// A table's relation fields; none for a table without definitions. Relations to users, business lines,
/// regions and offices hold server ids on the device too, and do not count.
QList<RelationField> relationFields(const TableModels& models, const QString& table);
/// The relation fields of all tables that point into `target`.
QList<RelationField> relationsTo(const TableModels& models, const QString& target);

/// Server id to local id, for those of the records that are on the device.
QHash<ServerId, LocalId> localIdsOf(Transaction& tx, const QString& table, const QList<ServerId>& ids);

/// The relations whose target is not on the device. Such a field holds 0, while the target's server id is
/// kept here (`missing_refs`): the server is never told that the relation was cleared, and the field is set
/// as soon as the target arrives, be it after a restart.
class MissingRefs {
public:
    /// Record and field name to the target's server id.
    using Targets = QHash<std::pair<LocalId, QString>, ServerId>;

    explicit MissingRefs(Transaction& tx) : _tx(tx) {}

    Targets of(const QString& table, const QList<LocalId>& ids);
    /// A `target` of 0 says that the field lacks nothing.
    void set(const RelationField& field, LocalId id, ServerId target);
    /// Forgets those of a record's fields that have been pointed at something else.
    void dropOverwritten(const QString& table, LocalId id);

    /// Sets the fields that were waiting for these records of `target`.
    void resolve(const QString& target, const QHash<ServerId, LocalId>& arrived);
    /// For records that are about to leave the device: what points at them becomes missing.
    void detach(const QString& table, const QList<LocalId>& ids);

private:
    Transaction& _tx;
};

/// The local ids of downloaded copies of new records, which have been merged into their originals and are
/// gone. What was read before the merge may still name one: an edit that waited for the commit stage, a
/// relation picked from a list that showed the copy, or a form opened on the copy itself. Ids are not given
/// out twice, so an old one stays unambiguous. Nothing stored names a copy after its merge (the links to it
/// are repointed and its recent item goes), only what was read into memory before it: a row may therefore go
/// once the user has signed out or the process has ended, when the database is next opened. None is removed
/// today; there is one for each new record whose answer a download overtook.
class MergedRecords {
public:
    explicit MergedRecords(Transaction& tx) : _tx(tx) {}

    void note(const QString& table, LocalId copy, LocalId original);
    /// The record that holds what `id` held: `id` itself while its row is there.
    LocalId holderOf(const QString& table, LocalId id);
    /// Points those of the relation fields of a record of `table` that name a merged copy at its original.
    void redirect(const QString& table, Value& record);

private:
    Transaction& _tx;
};

/// The rows of `table` with each relation field as its target's server id, or 0 when that has none yet.
Rows convertIdsToLive(Transaction& tx, const QString& table, Rows rows);

/// A relation of a downloaded row whose target is not on the device.
struct MissingRef {
    /// The row's position.
    size_t row = 0;
    RelationField field;
    ServerId target = 0;
};

/// Gives the relation fields of downloaded rows their targets' local ids, or 0. A field that a row lacks
/// stays out, and a value that is no id names no target.
QList<MissingRef> convertIdsToOffline(Transaction& tx, const QString& table, Rows& rows);

} // namespace qv
