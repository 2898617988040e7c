#pragma once

#include "support/Response.h"

#include <QMap>
#include <QSet>

/// How rows from the server get into their tables without harming what the user has not committed yet.

namespace qv {

class TableModels;
class Transaction;

/// The rows of one table in a reply. Each has a server id as its `id`.
struct ReceivedTable {
    QString name;
    /// The names of the values of those rows that are lists. The others are records.
    QStringList fields;
    Rows rows;
};
using ReceivedTables = QList<ReceivedTable>;

/// Reads a reply's map of table name to `numrows`, `rows` and perhaps `fields`. Gives the tables that have
/// rows and may be written, in the sync order, or an error when one of them is malformed.
ResponseOf<ReceivedTables> decodeTables(const Value& data, const TableModels& models);

/// What storing rows has left to do.
struct StoreReport {
    /// By table, the server ids that stored rows point at and the device lacks.
    QMap<QString, QSet<ServerId>> missingRef;
    /// The records that arrived deleted, or have gone in a reload.
    QList<std::pair<QString, LocalId>> deleted;
    /// Something was left out for the sake of an uncommitted edit, so the same data must be asked for again.
    bool askAgain = false;
};

/// Updates the records that the device has and inserts the others, with their relations as local ids. The
/// fields that the user has changed since the last commit keep their values. `serverNow` is the present on
/// the server's clock, "Y-m-d H:i:s": an event of a series that the device holds as deleted, and that has not
/// ended by then, is stored deleted and logged, as the deletion did with the series' other events.
void storeRows(Transaction& tx, const QString& table, const QStringList& fields, const Rows& rows,
               const QString& serverNow, StoreReport& report);

} // namespace qv
