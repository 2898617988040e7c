#pragma once

#include "sync/RowStore.h"

/// How records leave the device at the server's word. One that has an uncommitted edit stays until the
/// edit has been committed, and what points at a removed one remembers its server id.

namespace qv {

/// Applies a map of table name to deleted server ids: contacts and accounts are marked, all others removed.
void applyDeletions(Transaction& tx, const Value& deleted, StoreReport& report);

// A reload leaves the records in place, so that those that come back keep their local ids and an interrupted
// download harms nothing. It only notes which ones are awaited, for as long as the connection is open.

/// From now on all committed records of these tables are awaited, and no others.
void beginReload(Transaction& tx, const QStringList& tables);
void markReturned(Transaction& tx, const QString& table, const QList<ServerId>& ids);
/// Reports as missing the awaited records that others point at: they may be had by asking for them.
void reportAwaitedTargets(Transaction& tx, const QStringList& tables, StoreReport& report);
/// Removes the records that have not come back.
void finishReload(Transaction& tx, const QStringList& tables, StoreReport& report);

} // namespace qv
