/*
 * Lists a user's events one page at a time or all at once. Small functions each give one
 * condition, empty when its filter is not set, and listEvents joins them into the WHERE that both
 * the page query and the count use. The rows then get their times on the user's clock, and last
 * the attendees, read for the whole list with one call for each kind.
 */
#include "calendar/EventList.h"

#include "calendar/Attendees.h"
#include "database/Transaction.h"

namespace qv {
namespace {

// Every listing passes through this condition: live events that the user owns, or has answered
// with Accepted or Tentative. An invitation with no answer or another one stays out.
Sql ownOrAccepted(ServerId user)
{
    return {"e.status = 1 AND (e.users_id = ? OR e.id IN (SELECT events_id FROM events_attendees "
            "WHERE status = 1 AND users_id = ? AND accepted IN ('Accepted', 'Tentative')))",
            {user, user}};
}

Sql attendedBy(LocalId contact)
{
    if (contact <= 0)
        return {};
    return {"e.id IN (SELECT events_id FROM events_attendees WHERE status = 1 AND contacts_id = ?)",
            {contact}};
}

Sql concerning(LocalId account)
{
    if (account <= 0)
        return {};
    return {"(e.contact_accounts_id = ? OR e.id IN (SELECT ea.events_id FROM events_attendees ea "
            "JOIN contacts c ON c.id = ea.contacts_id WHERE ea.status = 1 AND c.contact_accounts_id = ?))",
            {account, account}};
}

Sql onDays(const CalendarUser& user, const EventFilter& filter)
{
    if (filter.start.isEmpty() || filter.end.isEmpty())
        return {};
    // The days are the user's, so both bounds move to the server's clock first. The end is given
    // to the minute, and the 59 seconds take in its last one: an end of 2024-05-10 reaches
    // 23:59:59. An event from May 9 to May 12 is not found for May 10 to 11, as neither its start
    // nor its end lies there.
    const Sql range("BETWEEN datetime(?) AND datetime(?, '+59 seconds')",
                    {user.toServer(filter.start + " 00:00"), user.toServer(filter.end + " 23:59")});
    return Sql("(datetime(e.start) % OR datetime(e.`end`) %)").with({range, range});
}

Sql matching(const std::optional<QString>& pattern)
{
    if (!pattern)
        return {};
    return {"(e.subject LIKE ? OR e.notes LIKE ? OR e.location LIKE ? OR e.next_action_step LIKE ?)",
            {*pattern, *pattern, *pattern, *pattern}};
}

/// Only the events of the page are read whole and joined.
Sql pageQuery(const Sql& where, const Sql& limit, bool full)
{
    const Sql columns =
        full ? "e.*, IFNULL(ca.name, '') account, ad.address_1, ad.address_2, ad.city, ad.state, "
               "ad.zip, ad.zip4, ca.phone_1 phone"
             : "e.qv_id, e.id, e.users_id, e.category, e.subject, e.location, e.start, e.`end`, "
               "e.all_day, e.events_series_id, e.complete";
    const Sql joins = full ? "LEFT JOIN contact_accounts ca ON ca.id = e.contact_accounts_id "
                             "LEFT JOIN object_address oa ON oa.object_id = e.id AND oa.status = 1 "
                             "LEFT JOIN address ad ON ad.id = oa.address_id"
                           : "";
    // IN does not keep the order of the inner query, so the outer one sorts again. The `id`
    // settles equal starts, without which an event could appear on two pages or none. GROUP BY
    // leaves one row for an event with several live address links.
    return Sql("SELECT %, datetime(e.start) sdate FROM events e % "
               "WHERE e.id IN (SELECT e.id FROM events e WHERE % ORDER BY datetime(e.start), e.id %) "
               "GROUP BY e.id ORDER BY sdate, e.id")
        .with({columns, joins, where, limit});
}

// `start` and `end` keep their stored values; the user's clock shows in the added fields.
Value withTimes(const Value& stored, const CalendarUser& user, bool full)
{
    Value event;
    for (const auto& [column, value] : stored.members())
        event.set(column.startsWith(u"e_") ? column.mid(2) : column, value);

    const double start = user.secondsFromServer(event["start"]);
    const double end = user.secondsFromServer(event["end"]);
    event.set("sttstart", start).set("sttend", end).set("datekey", pdate("n-j-Y", start));
    event.set("start_date", pdate("n/j/Y", start)).set("start_time", pdate("g:i A", start));
    event.set("end_date", pdate("n/j/Y", end)).set("end_time", pdate("g:i A", end));
    if (full) {
        // An end on the same day needs no date: 3/5/2024 9:00 AM to 10:30 AM gives `end2` as 10:30
        // AM.
        const bool oneDay = event["end_date"] == event["start_date"];
        event.set("start2", pdate("n/j/Y g:i A", start))
            .set("end2", pdate(oneDay ? "g:i A" : "n/j/Y g:i A", end));
    }
    return event;
}

QString joinedNames(const Value& attendees)
{
    QStringList names;
    for (const auto& [kind, people] : attendees.members()) {
        for (const Value& person : people.items())
            names.append(person["name"].text());
    }
    return names.join("<br />");
}

void addAttendees(Transaction& tx, Rows& events, bool raw)
{
    QList<LocalId> ids;
    for (const Value& event : events)
        ids.append(event["id"].integer());

    for (const AttendeeKind& kind : attendeeKinds) {
        QHash<LocalId, Value::Items> people;
        for (const Value& row : readAttendees(tx, kind, ids))
            people[row["events_id"].integer()].push_back(
                Value::record({{"id", row["id"]}, {"name", row["name"]}}));
        // Each kind is added to the record that the kind before it left, and an event nobody
        // attends still gets its empty lists.
        for (Value& event : events) {
            Value attendees = event["attendees"];
            event.set("attendees",
                      attendees.set(kind.table, Value::list(people.value(event["id"].integer()))));
        }
    }
    if (!raw) {
        for (Value& event : events)
            event.set("attendees", joinedNames(event["attendees"]));
    }
}

} // namespace

QueryResult listEvents(Transaction& tx, const CalendarUser& user, const EventFilter& filter)
{
    const Sql where =
        Sql::join({ownOrAccepted(user.id), attendedBy(filter.contacts_id),
                   concerning(filter.contact_accounts_id), onDays(user, filter), matching(filter.search)},
                  " AND ");
    const bool paged = filter.rpp > 0 && filter.page > 0;
    // Page 3 of 20 rows skips 40. The product is taken in 64 bits, as that of two int values could
    // overflow.
    const Sql limit =
        paged ? Sql("LIMIT ? OFFSET ?", {filter.rpp, qint64(filter.page - 1) * filter.rpp}) : Sql();

    QueryResult result = tx.query(pageQuery(where, limit, filter.select_full));
    // A first page that is not full is its own count.
    if (paged && (filter.page > 1 || result.numrows == filter.rpp))
        result.numresults = tx.scalar("SELECT COUNT(*) FROM events e WHERE " + where).integer();

    for (Value& event : result.rows)
        event = withTimes(event, user, filter.select_full);
    addAttendees(tx, result.rows, filter.rawAttendees);
    return result;
}

} // namespace qv
