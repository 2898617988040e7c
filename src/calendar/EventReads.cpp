/*
 * Reads single events and builds the queries for a series' events and call notes. _getDbEvent
 * gives the live row with its address and is the base of readEvent, which merges in names and
 * series, rewrites the times, and then adds attendees and the next occurrence where they apply.
 * Stored times are on the server's clock, so they are compared with serverNow or with times
 * converted to that clock.
 */
#include "calendar/EventReads.h"

#include "calendar/Attendees.h"
#include "database/Transaction.h"
#include "support/Values.h"
#include "sync/DeletedSeries.h"
#include "sync/LocalRecord.h"

namespace qv {
namespace {

// The owner is matched by `qv_id`, the account and series by their local ids. `ser_end` is the
// latest start among the owner's live events of the series, and is empty outside a series.
Value readNamesAndSeries(Transaction& tx, LocalId id)
{
    return tx.row({"SELECT IFNULL(u.first_name || ' ' || u.last_name, '') user, IFNULL(ca.name, '') account, "
                   "s.type, s.on_type, s.on_days, s.every, s.on_month, s.on_day, s.start ser_start, "
                   "s.sequence ser_sequence, CASE WHEN e.events_series_id > 0 THEN IFNULL((SELECT "
                   "MAX(datetime(start)) FROM events WHERE events_series_id = e.events_series_id AND "
                   "users_id = e.users_id AND status = 1), '') ELSE '' END ser_end "
                   "FROM events e LEFT JOIN users u ON u.qv_id = e.users_id "
                   "LEFT JOIN contact_accounts ca ON ca.id = e.contact_accounts_id "
                   "LEFT JOIN events_series s ON s.id = e.events_series_id WHERE e.id = ?",
                   {id}});
}

void setTimes(Value& event, const CalendarUser& user, bool convert)
{
    for (const QString name : {"start", "end"}) {
        // Without conversion the stored text is read as it stands, so the fields set below show
        // the server's time.
        const double seconds =
            convert ? user.secondsFromServer(event[name]) : readOnClock(event[name].text(), user.present());
        event.set("stt" + name, seconds).set(name, pdate(dbDateTime, seconds));
        event.set(name + "_date", pdate("m/d/Y", seconds)).set(name + "_time", pdate("g:i A", seconds));
    }
    for (const char* name : {"ser_start", "ser_end"}) {
        if (convert && !empty(event[name]))
            event.set(name, user.fromServer(event[name]));
    }
}

// Takes the first live event of the series to start after the present. When none is left the
// event's own times stand in, already rewritten by setTimes, which must therefore run first.
void setNextOccurrence(Transaction& tx, Value& event, const CalendarUser& user)
{
    const Value next = tx.row({"SELECT start, `end` FROM events WHERE events_series_id = ? AND status = 1 "
                               "AND datetime(start) > datetime(?) ORDER BY datetime(start) LIMIT 1",
                               {event["events_series_id"], user.serverNow()}});
    for (const QString name : {"start", "end"})
        event.set("next_" + name, next.exists() ? user.fromServer(next[name]) : event[name]);
}

} // namespace

Value readEvent(Transaction& tx, const CalendarUser& user, LocalId id, EventParts parts)
{
    if (id <= 0)
        tx.fail("Invalid event specified.");
    Value event = _getDbEvent(tx, id);
    event.merge(readNamesAndSeries(tx, id));
    // An event without a series has no `type`, so its `recurrence` becomes an empty text.
    event.set("recurrence", event["type"].text());
    setTimes(event, user, parts.convertTime);

    if (parts.countAttendees) {
        event.set(
            "numAttendees",
            tx.scalar({"SELECT COUNT(*) FROM events_attendees WHERE events_id = ? AND status = 1", {id}}));
    }
    if (parts.attendees)
        event.merge(readAttendeeSet(tx, id));
    if (isId(event["events_series_id"]))
        setNextOccurrence(tx, event, user);
    return event;
}

Value _getDbEvent(Transaction& tx, LocalId id)
{
    if (id <= 0)
        tx.fail("Invalid event id.");
    Value event =
        tx.row({"SELECT e.*, IFNULL(ad.address_1, '') address_1, IFNULL(ad.address_2, '') address_2, "
                "IFNULL(ad.city, '') city, IFNULL(ad.state, '') state, IFNULL(ad.zip, '') zip, "
                "IFNULL(ad.zip4, '') zip4, "
                "IFNULL(ad.id, 0) address_id, IFNULL(oa.id, 0) object_address_id FROM events e "
                "LEFT JOIN object_address oa ON oa.object_id = e.id AND oa.status = 1 "
                "LEFT JOIN address ad ON ad.id = oa.address_id WHERE e.id = ? LIMIT 1",
                {id}});
    // A deleted event is gone for the user: saving it again would bring it back.
    if (!event.exists() || isDeleted(event))
        tx.fail("Event not found.");
    return event;
}

Sql previousStepsQuery(const CalendarUser& user, const Value& event)
{
    // The aliases and the constant `all_day` give a step the columns of an event, so that both can
    // stand in one union.
    const Sql steps = "SELECT id, date, notes next_action_step, category, 'No' all_day, datetime(date) odate "
                      "FROM events_action_steps WHERE status = 1 AND ";
    const LocalId series = toId(event["events_series_id"]);
    if (series == 0)
        return steps + Sql("events_id = ? ORDER BY odate DESC", {event["id"].integer()});

    // With a series, the notes of its earlier events join the steps kept for the series itself.
    // Both halves must give the same six columns in the same order, and the closing ORDER BY sorts
    // them together.
    return Sql("SELECT id, start date, next_action_step, category, all_day, datetime(start) odate FROM "
               "events "
               "WHERE events_series_id = ? AND datetime(start) < datetime(?) AND status = 1 "
               "AND next_action_step <> '' UNION ALL ",
               {series, user.toServer(event["start"].text())})
           + steps + Sql("events_series_id = ? ORDER BY odate DESC", {series});
}

Sql unendedEventsQuery(const CalendarUser& user, LocalId series)
{
    return unendedRowsOfSeries("events", Sql("= ?", {series}), user.serverNow());
}

QList<LocalId> readIds(Transaction& tx, const Sql& query)
{
    QList<LocalId> ids;
    for (const Value& row : tx.rows(query))
        ids.append(row["id"].integer());
    return ids;
}

} // namespace qv
