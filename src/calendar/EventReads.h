#pragma once

#include "calendar/CalendarUser.h"
#include "database/Sql.h"

#include <QList>

namespace qv {

class Transaction;

/// What a read of one event adds.
struct EventParts {
    /// `contacts` and `users`: attendee id to name.
    bool attendees = false;
    /// Times on the user's clock, else as stored.
    bool convertTime = true;
    /// `numAttendees`.
    bool countAttendees = false;
};

/// One event with its owner's and account's names, its address, its series' pattern and next occurrence.
/// Fails with "Invalid event specified." or "Event not found.".
Value readEvent(Transaction& tx, const CalendarUser& user, LocalId id, EventParts parts);
/// The stored row with its address, `address_id` and `object_address_id` (0 without a link).
/// Fails with "Invalid event id." or "Event not found.".
Value _getDbEvent(Transaction& tx, LocalId id);

/// The earlier call notes of an event whose `start` is on the user's clock, newest first.
Sql previousStepsQuery(const CalendarUser& user, const Value& event);
/// The ids of a series' live events that have not ended. More conditions or an order may follow.
Sql unendedEventsQuery(const CalendarUser& user, LocalId series);
/// The `id` of each row.
QList<LocalId> readIds(Transaction& tx, const Sql& query);

} // namespace qv
