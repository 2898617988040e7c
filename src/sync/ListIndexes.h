#pragma once

#include <QStringList>

namespace qv {

class Transaction;

/// The indexes that keep lists, pickers and related records quick. Their names begin so.
inline constexpr char listIndexPrefix[] = "list_by_";

/// Makes the indexes that the field definitions and saved views call for and that are missing, and drops
/// those of ours that nothing calls for any more. Kept up row by row they would slow a first download
/// several times over, so they are made after it.
void buildListIndexes(Transaction& tx);
/// Drops ours on these tables, before a download fills them anew.
void dropListIndexes(Transaction& tx, const QStringList& tables);

} // namespace qv
