#pragma once

#include <QStringList>

/// Which tables take part in a sync, and which are the client's own. Any thread.

namespace qv {

class TableModels;
class Transaction;

/// The tables that are committed and downloaded first, each after those that it mostly points at.
const QStringList& objectOrder();
/// A table's place in that order; every other table comes after them all.
qsizetype syncRank(const QString& table);

/// Where a table is put together while it is rebuilt.
inline constexpr char scratchTable[] = "rebuilt_table";

/// Whether the name belongs to the client or the engine, or is one that the client keeps out of the sync
/// without having such a table, so that no reply may create or alter a table of that name.
bool isReservedTable(const QString& table);
/// Whether rows from the server may be stored there: a known object table or one of the list-view tables.
bool isSynchronised(const TableModels& models, const QString& table);
/// The tables that a download asks for.
QStringList tablesToDownload(const TableModels& models);

/// Makes the synchroniser's own tables where they are missing.
void createBookkeeping(Transaction& tx);

} // namespace qv
