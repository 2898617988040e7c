#pragma once

#include <QString>

namespace qv {

class Transaction;
class Value;

/// Makes an object's table match its field definitions and stores those in `object_list`: creates the table,
/// adds columns, or rebuilds it when a column's type has changed. No row, local id or column is ever lost,
/// and a local id is never given out twice.
void updateTableFromModel(Transaction& tx, const QString& table, const Value& definitions);

/// Makes the triggers that log local inserts, on those of their three tables that exist.
void createLoggingTriggers(Transaction& tx);

} // namespace qv
