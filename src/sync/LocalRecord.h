#pragma once

#include "sync/Relations.h"

#include <optional>

namespace qv {

/// Whether a row, in either form, is marked deleted.
bool isDeleted(const Value& row);
/// Whether the field only says who saved the record when. Two writers never disagree over such a field.
bool isStamp(const QString& field);

/// One synchronised record at one moment, read inside a job.
struct LocalRecord {
    QString table;
    LocalId id = 0;
    /// The row as it is stored.
    Value row;
    /// The row in server form: `id` and the relation fields hold server ids, 0 where there is none yet.
    Value image;
    QList<RelationField> relations;

    /// Those of the records that exist, by id. Fails the job for a table that is not known.
    static QHash<LocalId, LocalRecord> read(Transaction& tx, const QString& table, const QList<LocalId>& ids);
    static std::optional<LocalRecord> read(Transaction& tx, const QString& table, LocalId id);

    ServerId serverId() const { return image["id"].integer(); }
    /// Every column but the two ids.
    QStringList fields() const;
    /// Whether two images of this record hold the same in a field.
    bool agree(const QString& field, const Value& oneImage, const Value& otherImage) const;
    /// The fields that differ from an earlier image.
    QStringList changedSince(const Value& earlierImage) const;
    /// The relations that point at a record without a server id, which no image can express.
    QList<RelationField> unsentRelations() const;
    /// What the server lacks if it holds that image: the changed fields and the unsent relations.
    QStringList editedSince(const Value& earlierImage) const;

    /// Writes these fields, as they were read, into a row of the same table.
    void copyTo(Transaction& tx, LocalId destination, const QStringList& fieldNames) const;
};

} // namespace qv
