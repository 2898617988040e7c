#pragma once

#include "support/Value.h"

namespace qv {

class Transaction;
struct TableModel;

/// One record as screens show it: `qv_id`, every defined field in its shown form, each relation's label as
/// `<field>_value`, and `permissions`, which maps `userId` to itself when the record is shared with that
/// user. A relation whose target is not on the device is null, and the id that it holds is in
/// `<field>_stored`. Fails the transaction with "Record not found.".
Value readRecord(Transaction& tx, const TableModel& table, LocalId id, ServerId userId);

/// The newest `address` row with this hash; absent when there is none.
Value readAddress(Transaction& tx, const QString& hash);

} // namespace qv
