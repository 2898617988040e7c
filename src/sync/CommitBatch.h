#pragma once

#include "sync/ChangeLog.h"

#include <QSet>

/// The two transactions of a commit cycle.
///
/// What goes into a request, both the original and the updated record, is noted before the request leaves,
/// and is sent again unchanged until an answer has been stored: the server then sees a plain repeat, whether
/// or not it acted the first time. When the answer is stored, an entry goes only if the record still is what
/// was sent. Otherwise it stays, with what was sent as its new snapshot, and a later cycle carries the
/// difference.

namespace qv {

/// What one request carries.
struct CommitBatch {
    /// In the order of logging. Empty when nothing is left to send.
    QList<ChangeEntry> entries;
    /// Table to local id to `original` and `updated`.
    Value payload;
    /// The conflicts of earlier cycles of which the user has not been told.
    int unreportedConflicts = 0;
};

/// The oldest entries of the first table in the sync order that has some; else those of all other tables.
CommitBatch takeBatch(Transaction& tx, int limit, const QSet<qint64>& skippedEntries);

/// What came of storing a reply.
struct WriteBack {
    /// How many of the batch's records the server has dealt with.
    int settled = 0;
    /// The entries that stay only until the target of a relation, or the record that a set-back link
    /// replaced, has its server id.
    QSet<qint64> waitingEntries;
    /// Downloaded copies of new records, which have been merged into the originals and are gone.
    QList<std::pair<QString, LocalId>> mergedCopies;
    /// For the application log: the further ids that the reply gave records which already had one from it.
    QStringList extraIds;
};

WriteBack writeBack(Transaction& tx, const CommitBatch& batch, const Value& reply);

/// The user has been told of the conflicts.
void forgetConflicts(Transaction& tx);

} // namespace qv
