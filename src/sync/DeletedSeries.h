#pragma once

#include "database/Sql.h"

/// A deleted series takes those of its events that have not ended, with their attendees, each marked deleted
/// and logged as `Edit::remove` does. The deletion of the series takes the ones that the device holds; a
/// download takes the ones that arrive while the device still holds the series as deleted, or they would come
/// back. The end of an event is compared with the present on the server's clock, "Y-m-d H:i:s".

namespace qv {

class Edit;
class Transaction;

/// The ids of the live rows of `table`, "events" or "events_attendees", that belong to an event of a series
/// that `series` picks and that has not ended by `serverNow`. `series` completes a test of the event's
/// series id, as "= ?" does. The row is named `r`; more conditions or an order may follow.
Sql unendedRowsOfSeries(const QString& table, const Sql& series, const QString& serverNow);

/// Whether a download's rows of `table` may belong to a series that the device holds as deleted: they are
/// events, or attendees of events, that the field definitions give series, and such a series is there.
bool mayBeTakenByDeletedSeries(Transaction& tx, const QString& table);
/// `unendedRowsOfSeries` of the series that the device holds as deleted.
Sql takenByDeletedSeries(const QString& table, const QString& serverNow);
/// What the deletion of `series` takes of its events and attendees, removed.
void removeUnendedOfSeries(Edit& edit, LocalId series, const QString& serverNow);

} // namespace qv
