/*
 * Turns the window of a saved list view into its first and last day as ISO texts. Dates that the
 * view gives itself are passed on as they are; a named window is looked up in a table worked out
 * from the given day.
 */
#include "models/DateRanges.h"

#include "support/Days.h"

#include <map>

namespace qv {
namespace {

std::map<QString, std::pair<QDate, QDate>> namedRanges(QDate today)
{
    // The latest Sunday before today: on a Sunday, the week to date is the one that has just ended.
    const QDate sunday = today.addDays(-today.dayOfWeek());
    // Steps back from the first of the month, so the length of the months plays no part.
    const QDate lastMonth = firstOfMonth(today).addMonths(-1);
    const QDate newYear(today.year(), 1, 1);
    const QDate yearEnd(today.year(), 12, 31);
    // Both ends are included, so "day-last-7" goes back six days. On Wednesday the 15th, the
    // Sunday is the 12th and "week-last" runs from the 5th to the 11th.
    return {
        {"today", {today, today}},
        {"yesterday", {today.addDays(-1), today.addDays(-1)}},
        {"wtd", {sunday, today}},
        {"mtd", {firstOfMonth(today), today}},
        {"ytd", {newYear, today}},
        {"week-last", {sunday.addDays(-7), sunday.addDays(-1)}},
        {"week-last2", {sunday.addDays(-14), sunday.addDays(-1)}},
        {"month-last", {lastMonth, lastOfMonth(lastMonth)}},
        {"month-last2", {lastMonth, lastOfMonth(today)}},
        {"day-last-7", {today.addDays(-6), today}},
        {"day-last-30", {today.addDays(-29), today}},
        {"day-last-60", {today.addDays(-59), today}},
        {"day-last-90", {today.addDays(-89), today}},
        {"day-last-120", {today.addDays(-119), today}},
        {"year-current", {newYear, yearEnd}},
        {"year-last", {newYear.addYears(-1), yearEnd.addYears(-1)}},
        {"year-last2", {newYear.addYears(-1), yearEnd}},
    };
}

} // namespace

DateRange DateRange::of(QDate start, QDate end)
{
    // An invalid date becomes an empty text.
    return {start.toString(Qt::ISODate), end.toString(Qt::ISODate)};
}

DateRange DateRange::monthOf(QDate day)
{
    return of(firstOfMonth(day), lastOfMonth(day));
}

DateRange rangeToDates(const ViewRange& range, QDate today)
{
    if (range.type == u"range")
        return range.dates;
    const auto ranges = namedRanges(today);
    const auto found = ranges.find(range.type);
    // Names must match exactly, including letter case.
    return found == ranges.end() ? DateRange() : DateRange::of(found->second.first, found->second.second);
}

} // namespace qv
