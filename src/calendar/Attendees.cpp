/*
 * Reads and changes the rows of `events_attendees` that tie contacts and users to events. Both
 * kinds run through the same code: an AttendeeKind supplies the table and column names, and the
 * ids are bound as values. Writes go through the Edit one row at a time, after a query has found
 * the live rows concerned, those with `status` 1.
 */
#include "calendar/Attendees.h"

#include "calendar/EventReads.h"
#include "support/Values.h"
#include "sync/Edit.h"

namespace qv {
namespace {

// Gives nothing for an event outside a series. The condition on `users_id` extends the open WHERE
// of the series query and leaves out events of the series that belong to someone else.
QList<LocalId> unendedEventsOfSeries(Transaction& tx, const CalendarUser& user, const Value& event)
{
    if (!isId(event["events_series_id"]))
        return {};
    return readIds(tx, unendedEventsQuery(user, event["events_series_id"].integer())
                           + Sql(" AND users_id = ?", {event["users_id"].integer()}));
}

QList<LocalId> liveRows(Transaction& tx, const AttendeeKind& kind, qint64 attendee, LocalId event)
{
    return readIds(tx, Sql("SELECT id FROM events_attendees WHERE events_id = ? AND status = 1 AND % = ?",
                           {event, attendee})
                           .with({Sql::name(kind.column)}));
}

bool isOnDevice(Transaction& tx, const AttendeeKind& kind, qint64 attendee)
{
    return tx
        .row(
            Sql("SELECT 1 FROM % WHERE % = ?", {attendee}).with({Sql::name(kind.table), Sql::name(kind.key)}))
        .exists();
}

// An attendee with a live row is passed over, so a repeated invitation neither doubles the row nor
// loses the answer in it. A removed row does not count, so inviting again adds a new one without
// an answer.
void invite(Edit& edit, const AttendeeKind& kind, qint64 attendee, const QList<LocalId>& events)
{
    for (const LocalId event : events) {
        if (!liveRows(edit.tx(), kind, attendee, event).isEmpty())
            continue;
        edit.insert("events_attendees", Value::record({{"events_id", event},
                                                       {kind.column, attendee},
                                                       {"invited_date", zeroDateTime},
                                                       {"accepted", ""}}));
    }
}

void uninvite(Edit& edit, const AttendeeKind& kind, qint64 attendee, const QList<LocalId>& events)
{
    for (const LocalId event : events) {
        for (const LocalId row : liveRows(edit.tx(), kind, attendee, event))
            edit.remove("events_attendees", row);
    }
}

} // namespace

// The join is an inner one, so attendees whose own row is not in the kind's table drop out. In SQL
// a NULL first or last name makes the whole `||` NULL, hence the IFNULL.
Sql getAttendeesQuery(const AttendeeKind& kind)
{
    const Sql key = Sql::name("p", kind.key);
    return Sql("SELECT ea.events_id, % id, IFNULL(p.first_name || ' ' || p.last_name, '') name, ea.accepted, "
               "ea.comments, ea.invited_date, ea.answer_date FROM events_attendees ea JOIN % p ON % = % "
               "WHERE ea.status = 1 AND ea.events_id IN")
        .with({key, Sql::name(kind.table), key, Sql::name("ea", kind.column)});
}

Rows readAttendees(Transaction& tx, const AttendeeKind& kind, const QList<LocalId>& events)
{
    return tx.queryIn(getAttendeesQuery(kind), events, " ORDER BY p.first_name, p.last_name").rows;
}

Value readAttendeeSet(Transaction& tx, LocalId event)
{
    Value set;
    for (const AttendeeKind& kind : attendeeKinds) {
        Value names = Value::record();
        for (const Value& row : readAttendees(tx, kind, {event}))
            names.set(row["id"].text(), row["name"]);
        set.set(kind.table, names);
    }
    return set;
}

// Compares `wanted` with the attendees of this one event and applies the difference to each event
// in the list. With 3 and 5 stored and 5 and 8 wanted, 8 is invited, 3 is removed, and 5 keeps its
// row and answer.
void _processAttendeeChanges(Edit& edit, const CalendarUser& user, const Value& event, const Value& wanted)
{
    const LocalId id = event["id"].integer();
    const Value stored = readAttendeeSet(edit.tx(), id);
    QList<LocalId> events = unendedEventsOfSeries(edit.tx(), user, event);
    // The event itself is missing from the list when it has no series or has already ended, and
    // its own attendees must change all the same.
    if (!events.contains(id))
        events.prepend(id);

    for (const AttendeeKind& kind : attendeeKinds) {
        for (const QString& attendee : wanted[kind.table].keys()) {
            if (!stored[kind.table].has(attendee) && isOnDevice(edit.tx(), kind, toId(attendee)))
                invite(edit, kind, toId(attendee), events);
        }
        for (const QString& attendee : stored[kind.table].keys()) {
            if (!wanted[kind.table].has(attendee))
                uninvite(edit, kind, toId(attendee), events);
        }
    }
}

void recordDecision(Edit& edit, const CalendarUser& user, ServerId attendee, LocalId event, LocalId series,
                    const QString& decision)
{
    if (attendee <= 0)
        return edit.fail("Invalid attendee id.");
    if (event <= 0 && series <= 0)
        return edit.fail("Invalid meeting id.");

    const Sql events = event > 0
                           ? Sql::value(event)
                           : Sql("SELECT id FROM events WHERE status = 1 AND events_series_id = ?", {series});
    // Rows that already hold this decision are left out, so repeating it keeps the first
    // `answer_date`. Without IFNULL a NULL in `accepted` would make the comparison NULL and hide
    // an unanswered row.
    const Sql unanswered("SELECT id FROM events_attendees WHERE status = 1 AND users_id = ? "
                         "AND IFNULL(accepted, '') <> ? AND events_id IN (%)",
                         {attendee, decision});
    for (const LocalId row : readIds(edit.tx(), unanswered.with({events})))
        edit.update("events_attendees", row,
                    Value::record({{"accepted", decision}, {"answer_date", user.serverNow()}}));
}

} // namespace qv
