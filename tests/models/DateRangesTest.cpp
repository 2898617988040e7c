/*
 * Checks which start and end date a named range gives on a given day. Each row of the table holds
 * the day, the name and both expected dates, and the loop passes that day in, so no row depends on
 * a clock or on another row.
 */
#include "models/DateRanges.h"
#include "kit/Environment.h"

namespace qv {
namespace {

TEST(DateRanges, NamedRangesOnFixedDays)
{
    // Weeks run from Sunday to Saturday, but "wtd" on Sunday 2026-12-20 still starts on the 13th.
    // "week-last2" stops before the current week, while "month-last2" and "year-last2" take in the
    // current month or year. "day-last-7" counts today, so 12-20 goes back to 12-14. An unknown
    // name gives two empty texts.
    const struct {
        const char *today, *type, *start, *end;
    } cases[] = {
        {"2026-12-16", "today", "2026-12-16", "2026-12-16"},
        {"2027-01-01", "yesterday", "2026-12-31", "2026-12-31"},
        {"2026-12-16", "wtd", "2026-12-13", "2026-12-16"},
        {"2026-12-20", "wtd", "2026-12-13", "2026-12-20"},
        {"2026-12-16", "week-last", "2026-12-06", "2026-12-12"},
        {"2026-12-16", "week-last2", "2026-11-29", "2026-12-12"},
        {"2026-12-16", "mtd", "2026-12-01", "2026-12-16"},
        {"2026-03-31", "month-last", "2026-02-01", "2026-02-28"},
        {"2024-03-31", "month-last", "2024-02-01", "2024-02-29"},
        {"2027-01-15", "month-last", "2026-12-01", "2026-12-31"},
        {"2026-03-31", "month-last2", "2026-02-01", "2026-03-31"},
        {"2026-12-20", "day-last-7", "2026-12-14", "2026-12-20"},
        {"2026-03-30", "day-last-30", "2026-03-01", "2026-03-30"},
        {"2026-03-01", "day-last-60", "2026-01-01", "2026-03-01"},
        {"2026-03-31", "day-last-90", "2026-01-01", "2026-03-31"},
        {"2026-04-30", "day-last-120", "2026-01-01", "2026-04-30"},
        {"2026-12-16", "ytd", "2026-01-01", "2026-12-16"},
        {"2026-06-16", "year-current", "2026-01-01", "2026-12-31"},
        {"2026-06-16", "year-last", "2025-01-01", "2025-12-31"},
        {"2026-06-16", "year-last2", "2025-01-01", "2026-12-31"},
        {"2026-06-16", "next-week", "", ""},
    };
    for (const auto& [today, type, start, end] : cases) {
        const DateRange dates = rangeToDates({.type = type}, QDate::fromString(today, Qt::ISODate));
        EXPECT_EQ(dates.start, start) << type << " on " << today;
        EXPECT_EQ(dates.end, end) << type << " on " << today;
    }
}

} // namespace
} // namespace qv
