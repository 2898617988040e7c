/*
 * Computes the ranges of the events list and the title of each. previous() and next() step to a
 * day outside the present range and let around() rebuild the whole span from it; custom ranges are
 * shifted instead.
 */
#include "screens/lists/EventRange.h"

#include "support/Days.h"

namespace qv {
namespace {

constexpr int restOfWeek = 6;
constexpr auto fullDate = "P j, Y";

QString fromTo(QDate start, QDate end)
{
    if (start == end)
        return pdate(fullDate, start);
    // Shared parts are written once: "Dec. 20 - 26, 2026" and "Nov. 29 - Dec. 5, 2026", but "Dec.
    // 27, 2026 - Jan. 2, 2027".
    const bool sameYear = start.year() == end.year();
    const bool sameMonth = sameYear && start.month() == end.month();
    return pdate(sameYear ? "P j" : fullDate, start) + " - " + pdate(sameMonth ? "j, Y" : fullDate, end);
}

} // namespace

EventRange EventRange::around(QDate day, Span span)
{
    if (span == Span::Weekly) {
        // Wednesday, 23 December 2026 is weekday 3, which leads back to Sunday the 20th.
        const QDate sunday = day.addDays(-weekdayOf(day));
        return {span, sunday, sunday.addDays(restOfWeek)};
    }
    if (span == Span::Monthly)
        return {span, firstOfMonth(day), lastOfMonth(day)};
    return {span, day, day};
}

EventRange EventRange::previous() const
{
    if (span == Span::Custom)
        return {span, start.addDays(-1), end.addDays(-1)};
    return around(start.addDays(span == Span::Weekly ? -1 - restOfWeek : -1), span);
}

EventRange EventRange::next() const
{
    switch (span) {
    case Span::Daily: return around(start.addDays(1), span);
    // Saturday, 26 December 2026 plus 6 is Friday, 1 January, inside the week of 27 December to 2
    // January.
    case Span::Weekly: return around(end.addDays(restOfWeek), span);
    case Span::Monthly: return around(end.addDays(1), span);
    case Span::Custom: break;
    }
    return {span, start.addDays(1), end.addDays(1)};
}

QString EventRange::title() const
{
    if (span == Span::Daily)
        return pdate("D. n/j/Y", start);
    return span == Span::Monthly ? pdate("P Y", start) : fromTo(start, end);
}

} // namespace qv
