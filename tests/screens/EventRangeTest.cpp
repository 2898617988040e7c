/*
 * Checks how a span of days is laid around a date, stepped backwards and forwards, and titled. A
 * table pairs ranges, many of them the result of one or more steps, with the dates and title they
 * must have, and one loop compares them. The dates are picked near the ends of months and years,
 * where stepping is most easily wrong.
 */
#include "screens/lists/EventRange.h"

#include "kit/Environment.h"

namespace qv {
namespace {

using Span = EventRange::Span;

TEST(EventRange, StepsAndIsTitledByItsSpan)
{
    const QDate wednesday(2026, 12, 23);
    const auto around = [&](Span span) { return EventRange::around(wednesday, span); };
    const EventRange custom{Span::Custom, {2026, 12, 20}, {2027, 12, 5}};
    // Weeks run from Sunday to Saturday, so 23 December falls in 20 to 26. A monthly step lands on
    // a whole month: from 31 January 2024 it gives 1 to 29 February. The one-day monthly range of
    // 9 May steps to the whole of May, not to June. A custom range moves both ends by one day.
    const struct {
        EventRange range;
        QDate start;
        QDate end;
        QString title;
    } cases[] = {
        {around(Span::Daily).previous(), {2026, 12, 22}, {2026, 12, 22}, "Tue. 12/22/2026"},
        {around(Span::Weekly), {2026, 12, 20}, {2026, 12, 26}, "Dec. 20 - 26, 2026"},
        {around(Span::Weekly).next(), {2026, 12, 27}, {2027, 1, 2}, "Dec. 27, 2026 - Jan. 2, 2027"},
        {around(Span::Weekly).previous().previous().previous(),
         {2026, 11, 29},
         {2026, 12, 5},
         "Nov. 29 - Dec. 5, 2026"},
        {around(Span::Monthly).previous(), {2026, 11, 1}, {2026, 11, 30}, "Nov. 2026"},
        {EventRange::around({2024, 1, 31}, Span::Monthly).next(), {2024, 2, 1}, {2024, 2, 29}, "Feb. 2024"},
        {EventRange{Span::Monthly, {2026, 5, 9}, {2026, 5, 9}}.next(),
         {2026, 5, 1},
         {2026, 5, 31},
         "May 2026"},
        {around(Span::Custom), wednesday, wednesday, "Dec. 23, 2026"},
        {custom.next(), {2026, 12, 21}, {2027, 12, 6}, "Dec. 21, 2026 - Dec. 6, 2027"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(expected.range.title(), expected.title);
        EXPECT_EQ(expected.range, (EventRange{expected.range.span, expected.start, expected.end}))
            << qPrintable(expected.title);
    }
}

} // namespace
} // namespace qv
