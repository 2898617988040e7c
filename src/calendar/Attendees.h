#pragma once

#include "calendar/CalendarUser.h"
#include "database/Sql.h"

#include <QList>

/// The attendees of events. An attendee set is a record {contacts, users} of records keyed by attendee id.

namespace qv {

class Edit;
class Transaction;

/// Contacts attend under their local id, users under their server id.
struct AttendeeKind {
    const char* table;
    /// The column of `events_attendees` that names the attendee, and the column of `table` that it matches.
    const char* column;
    const char* key;
};
inline constexpr AttendeeKind attendeeKinds[] = {{"contacts", "contacts_id", "id"},
                                                 {"users", "users_id", "qv_id"}};

/// The live attendees of one kind, up to the list of event ids that `Transaction::queryIn` adds.
Sql getAttendeesQuery(const AttendeeKind& kind);
/// By name within each event: `events_id`, `id`, `name`, `accepted`, `comments`, `invited_date`,
/// `answer_date`.
Rows readAttendees(Transaction& tx, const AttendeeKind& kind, const QList<LocalId>& events);
/// The event's attendee set, each id mapped to the name.
Value readAttendeeSet(Transaction& tx, LocalId event);

/// Makes `wanted` the attendee set of `event`. With an `events_series_id` in `event`, additions and removals
/// reach its owner's events of that series that have not ended too. Attendees that are not on the device are
/// neither added nor, since the user could not see them, removed.
void _processAttendeeChanges(Edit& edit, const CalendarUser& user, const Value& event, const Value& wanted);

/// Records a user's answer for one event or, without one, for all live events of a series.
void recordDecision(Edit& edit, const CalendarUser& user, ServerId attendee, LocalId event, LocalId series,
                    const QString& decision);

} // namespace qv
