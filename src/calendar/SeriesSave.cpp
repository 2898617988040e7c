/*
 * Writes a series as one `events_series` row and one `events` row for each of its dates. The dates
 * come first, so that a pattern without any fails before a row is written. The series row follows,
 * because the events need its id, and then the dates are matched with the stored events that have
 * not ended. Times stay on the user's clock until a row is filled, where they are converted to the
 * server's.
 */
#include "calendar/SeriesSave.h"

#include "calendar/EventReads.h"
#include "calendar/SeriesDates.h"
#include "support/Values.h"
#include "sync/Edit.h"

namespace qv {
namespace {

/// What the events of a series have in common. Call notes and completion belong to each one alone.
constexpr const char* sharedColumns[] = {"events_series_id",
                                         "contact_accounts_id",
                                         "category",
                                         "in_service_type",
                                         "subject",
                                         "location",
                                         "notes",
                                         "all_day",
                                         "importance",
                                         "show_time_as",
                                         "notify"};

/// A reading of the user's clock.
QDateTime readingOf(const Value& text, const CalendarUser& user)
{
    return toDateTime(readOnClock(text.text(), user.present()));
}

LocalId saveSeriesRow(Edit& edit, const CalendarUser& user, const Value& event, const SeriesConfig& config)
{
    Value row = config.toValue();
    row.set("start", user.toServer(event["start"].text())).set("notify", "No");
    // With an `id` the stored row is the one saved. An empty end is then written as the zero date,
    // while a new row keeps the empty text.
    if (isId(event["events_series_id"]))
        row.set("id", event["events_series_id"]).set("end", config.end.isEmpty() ? "0000-00-00" : config.end);
    return edit.save("events_series", row);
}

Value occurrence(const CalendarUser& user, const Value& event, QDate day)
{
    Value row;
    // A shared column that the event lacks is written as an empty text, so a reused row does not
    // keep its old value there.
    for (const char* column : sharedColumns)
        row.set(column, event[column].exists() ? event[column] : "");

    const QDateTime first = readingOf(event["start"], user);
    for (const char* column : {"start", "end"}) {
        // Start and end move by the same number of days, counted from the first start, so an event
        // past midnight keeps its length. 1 May 22:00 to 2 May 01:00, moved to 8 May, ends on 9
        // May at 01:00. Moving before the conversion keeps the hour on the user's clock when the
        // offset to the server changes.
        const QDateTime moved = readingOf(event[column], user).addDays(first.date().daysTo(day));
        row.set(column, user.toServer(pdate(dbDateTime, moved)));
    }
    return row;
}

} // namespace

void _saveSeries(Edit& edit, const CalendarUser& user, Value& event)
{
    const SeriesConfig config = SeriesConfig::from(event["seriesConfig"]);
    QList<QDate> dates = getSeriesDates(config, readingOf(event["start"], user));
    if (isId(event["events_series_id"]))
        dates.removeIf([today = user.present().date()](QDate day) { return day <= today; });
    if (dates.isEmpty())
        return edit.fail("An error has occurred.");

    const LocalId series = saveSeriesRow(edit, user, event, config);
    // Must come before the loop, as `occurrence` copies this column into each row.
    event.set("events_series_id", series);
    // The earliest event meets the earliest date, and the id settles equal times, so the pairing
    // is the same on each run.
    QList<LocalId> reusable = readIds(edit.tx(), unendedEventsQuery(user, series)
                                                     + " ORDER BY datetime(start), datetime(`end`), id");

    for (const QDate day : dates) {
        Value row = occurrence(user, event, day);
        // With 3 stored events and 5 dates, the first 3 rows are moved and keep their ids, and 2
        // are inserted. Only an inserted row is given `users_id` here.
        const LocalId id = reusable.isEmpty() ? edit.insert("events", row.set("users_id", event["users_id"]))
                                              : edit.save("events", row.set("id", reusable.takeFirst()));
        // Filled once, by the first date; an event that came with an id keeps it.
        if (!isId(event["id"]))
            event.set("id", id);
    }
    for (const LocalId surplus : reusable)
        edit.remove("events", surplus);
}

} // namespace qv
