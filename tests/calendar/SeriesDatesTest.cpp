/*
 * Checks how a repeating pattern becomes dates and how an event or a series is put into words.
 * Both tests walk tables of small JSON objects: the first turns each into a SeriesConfig and
 * compares the dates it yields, the second merges each over a base event and compares the text.
 * The present is passed in from a fixed clock, so texts that fall back on it stay the same on any
 * day.
 */
#include "calendar/SeriesDates.h"
#include "calendar/EventTimeText.h"
#include "kit/Environment.h"
#include "kit/ManualClock.h"
#include "support/Dates.h"

namespace qv {
namespace {

// Daily without "every" means weekdays, while "every": 1 takes in weekends, as the Saturday start
// on 2025-11-01 shows. Every second week counts from the week of the start: after Wednesday
// 2025-10-29 comes Thursday the 30th, then a week is skipped, then 11-10 and 11-13 follow. What
// the end cuts off depends on the pattern: daily until 2025-11-04 stops on the 3rd, but yearly
// until 2027-11-25 includes that day.
TEST(SeriesDates, FollowTheirPattern)
{
    const struct {
        const char *config, *start;
        // Size of the whole series. The rows with 100 name no end, so the generator itself has to
        // stop.
        int count;
        /// The first few.
        const char* dates;
    } cases[] = {
        // Weekdays from a Saturday, over the start of daylight time.
        {R"({"type": "Daily"})", "2025-03-08 09:00", 100, "2025-03-10 2025-03-11"},
        {R"({"type": "Daily", "every": "3"})", "2024-02-26 23:30", 100, "2024-02-26 2024-02-29 2024-03-03"},
        {R"({"type": "Daily", "every": 1, "end": "2025-11-04"})", "2025-11-01 09:00", 3,
         "2025-11-01 2025-11-02 2025-11-03"},
        {R"({"type": "Daily", "every": 2, "end": "2025-01-01"})", "2025-06-02 09:00", 1, "2025-06-02"},
        {R"({"type": "Daily", "end": "2025-01-01"})", "2025-06-02 09:00", 0, ""},
        // An end that cannot be read is the first day, not some day of the device's clock.
        {R"({"type": "Daily", "every": 1, "end": "soon"})", "2025-06-02 09:00", 1, "2025-06-02"},
        {R"({"type": "Weekly", "on_days": "Monday,Wednesday,Friday"})", "2025-06-03 09:00", 100,
         "2025-06-04 2025-06-06 2025-06-09"},
        {R"({"type": "Weekly", "every": 2, "on_days": "Monday,Thursday", "end": "2025-11-24 23:59"})",
         "2025-10-29 09:00", 4, "2025-10-30 2025-11-10 2025-11-13 2025-11-24"},
        {R"({"type": "Weekly", "on_days": "Someday"})", "2025-06-03 09:00", 0, ""},
        {R"({"type": "Monthly", "on_day": 31})", "2024-01-31 09:00", 100,
         "2024-01-31 2024-02-29 2024-03-31 2024-04-30"},
        {R"({"type": "Monthly", "on_day": 5, "every": 2, "end": "2025-10-01"})", "2025-06-18 09:00", 2,
         "2025-08-05 2025-10-05"},
        {R"({"type": "Monthly", "on_type": "2nd", "on_days": "Sunday"})", "2025-10-12 09:00", 100,
         "2025-10-12 2025-11-09 2025-12-14"},
        {R"({"type": "Monthly", "on_type": "last", "on_days": "Friday", "end": "2025-03-27"})",
         "2025-01-02 09:00", 2, "2025-01-31 2025-02-28"},
        {R"({"type": "Monthly", "on_type": "last", "on_days": "day"})", "2024-02-02 09:00", 100,
         "2024-02-29 2024-03-31"},
        {R"({"type": "Yearly", "on_month": 2, "on_day": 29})", "2031-01-01 09:00", 4,
         "2031-03-01 2032-02-29"},
        {R"({"type": "Yearly", "on_month": 11, "on_type": "4th", "on_days": "Thursday", "end": "2027-11-25"})",
         "2025-12-01 09:00", 2, "2026-11-26 2027-11-25"},
        {R"({"type": "Monthly"})", "2025-06-03 09:00", 0, ""},
        {R"({"type": "Hourly", "every": 1})", "2025-06-03 09:00", 0, ""},
    };
    for (const auto& [config, start, count, expected] : cases) {
        QStringList dates;
        for (const QDate date :
             getSeriesDates(SeriesConfig::from(json(config)), toDateTime(strtotime(start, serverNow()))))
            dates << pdate(dbDate, date);
        EXPECT_EQ(dates.size(), count) << config;
        // Compares only as much as the row lists. An empty list matches any series, so there the
        // count alone decides.
        EXPECT_EQ(dates.join(' ').left(qsizetype(strlen(expected))), expected) << config;
    }
}

TEST(EventTimeText, DescribesEventsAndSeries)
{
    // The device's clock is a day ahead of the user's; what is missing is the user's present.
    const DeviceZone zoned("Pacific/Kiritimati");
    // The user's day is still the 29th, hence 12/29/2026 wherever a start is empty.
    const ManualClock clock("2026-12-30 11:37:54");
    const QDateTime present = userNow({});
    const Value event = json(R"({"start": "2024-05-07 09:00:00", "end": "2024-05-07 10:30:00"})");
    // An end on the day of the start shows only its time, a later one its date too. All-day events
    // drop the times and name a second day only if it differs.
    const std::pair<const char*, const char*> singles[] = {
        {"{}", "5/7/2024 9:00am - 10:30am"},
        {R"({"end": "2024-05-08 01:00:00"})", "5/7/2024 9:00am - 5/8/2024 1:00am"},
        {R"({"all_day": "Yes"})", "All day on 5/7/2024"},
        {R"({"all_day": "Yes", "end": "2024-05-09 23:59:00"})", "All day on 5/7/2024 - 5/9/2024"},
        {R"({"all_day": "Yes", "start": "", "end": ""})", "All day on 12/29/2026"},
    };
    for (const auto& [members, text] : singles)
        EXPECT_EQ(getEventTimeText(Value(event).merge(json(members)), present), text);

    // A series takes its effective date from ser_start, 5/1, and not from the event's own start on
    // 5/7, which still supplies the time of day.
    const Value ofSeries = Value(event).set("events_series_id", 4).set("ser_start", "2024-05-01 09:00:00");
    const std::pair<const char*, const char*> series[] = {
        {R"({"type": "Weekly", "every": "2", "on_days": "Monday,Wednesday,Friday", "ser_end": "2024-06-28"})",
         "Every 2 weeks on Monday, Wednesday and Friday effective 5/1/2024 until 6/28/2024 from 9:00am to "
         "10:30am"},
        {R"({"type": "Daily", "all_day": "Yes"})", "Weekdays effective 5/1/2024 until N/A, all day"},
        {R"({"type": "Monthly", "every": 1, "on_day": 15})", "On the 15 of every month effective"},
        {R"({"type": "Yearly", "on_month": 3, "on_type": "last", "on_days": "day"})",
         "Yearly on the last day of March effective"},
        {R"({"type": "Daily", "ser_start": ""})", "Weekdays effective 12/29/2026 until N/A"},
    };
    for (const auto& [members, text] : series) {
        // Rows may stop early, such as at "effective", because only their own length is compared.
        EXPECT_EQ(getEventTimeText(Value(ofSeries).merge(json(members)), present, false)
                      .left(qsizetype(strlen(text))),
                  text);
    }
}

} // namespace
} // namespace qv
