/*
 * Puts the time of an event into one line of text. An event that belongs to a series goes to
 * `seriesText`, which rebuilds its `SeriesConfig`, has `patternText` word the pattern and adds the
 * dates and hours. With `single`, or without a series, the event's own start and end are shown
 * instead.
 */
#include "calendar/EventTimeText.h"

#include "calendar/SeriesConfig.h"
#include "support/Dates.h"
#include "support/Texts.h"
#include "support/Values.h"

namespace qv {
namespace {

/// "Monday, Wednesday and Friday".
QString weekdayList(const QString& onDays)
{
    // Splitting an empty text still gives one element, so there is a last one to take.
    // "Monday,Wednesday,Friday" leaves two names for the join, while a single name comes back
    // alone.
    QStringList names = onDays.split(u',');
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(", ") + " and " + last;
}

QString patternText(const SeriesConfig& series)
{
    const QString every = QString::number(series.every);
    // An interval of 0 is worded like 1, except for Daily, where it means weekdays.
    const bool once = series.every <= 1;
    const QString day = QString::number(series.on_day) + getNumberSuffix(series.on_day);
    const QString ordinal = series.on_type + ' ' + series.on_days;
    const QString month = DateFormat::monthName(series.on_month);

    switch (series.type) {
    case SeriesConfig::Type::Daily:
        return series.every == 0 ? "Weekdays" : "Every " + every + (once ? " day" : " days");
    case SeriesConfig::Type::Weekly:
        return (once ? "Weekly" : "Every " + every + " weeks") + " on " + weekdayList(series.on_days);
    case SeriesConfig::Type::Monthly:
        // With `on_day` 0, "2nd", "Tuesday" and `every` 1 this gives "On the 2nd Tuesday of every
        // month".
        return "On the " + (series.on_day > 0 ? day : ordinal) + " of every "
               + (once ? "month" : every + " months");
    case SeriesConfig::Type::Yearly:
        return "Yearly on " + (series.on_day > 0 ? month + ' ' + day : "the " + ordinal + " of " + month);
    case SeriesConfig::Type::None: break;
    }
    return {};
}

QString seriesText(const Value& event, const QDateTime& present)
{
    const auto shown = [&present](const char* format, const Value& text) {
        return pdate(format, readOnClock(text.text(), present));
    };
    // `series_end` wins whenever the event has it, even when it is empty, and then the end reads
    // "N/A".
    const Value& end = event.has("series_end") ? event["series_end"] : event["ser_end"];
    const QString hours = event["all_day"] == "Yes" ? ", all day"
                                                    : " from " + shown("g:ia", event["start"]) + " to "
                                                          + shown("g:ia", event["end"]);
    return patternText(SeriesConfig::from(event)) + " effective " + shown("n/j/Y", event["ser_start"])
           + " until " + (empty(end) ? "N/A" : shown("n/j/Y", end)) + hours;
}

} // namespace

QString getEventTimeText(const Value& event, const QDateTime& present, bool single, const QString& suffix)
{
    if (!single && isId(event["events_series_id"]))
        return seriesText(event, present);

    // A time that is already a number is used as it is; the text is read only when that number is
    // absent.
    const double start =
        event.has("sttstart") ? event["sttstart"].number() : readOnClock(event["start"].text(), present);
    const double end =
        event.has("sttend") ? event["sttend"].number() : readOnClock(event["end"].text(), present);
    // Compares calendar days, not length: 11:00pm to 1:00am is two days, so the end then shows its
    // date as well.
    const bool oneDay = pdate("Ymd", start) == pdate("Ymd", end);
    if (event["all_day"] == "Yes")
        return "All day on " + pdate("n/j/Y", start) + (oneDay ? "" : " - " + pdate("n/j/Y", end));

    const QString text = pdate("n/j/Y g:ia", start) + " - " + pdate(oneDay ? "g:ia" : "n/j/Y g:ia", end);
    return suffix.isEmpty() ? text : text + ' ' + suffix;
}

} // namespace qv
