#include "support/Dates.h"
#include "kit/Environment.h"
#include "kit/ManualClock.h"
#include "support/Days.h"

#include <cmath>

namespace qv {
namespace {

double at(const char* time)
{
    return toSeconds(parseDate(time).d);
}

/// A clock that shows `time`, in the form of serverNow and userNow.
QDateTime showing(const char* time)
{
    const QDateTime local = parseDate(time).d;
    return {local.date(), local.time(), Qt::UTC};
}

TEST(Dates, FormatsByLetters)
{
    const ManualClock clock("2025-06-18 10:00:00");
    const struct {
        const char *format, *time, *text;
    } cases[] = {
        {"g:i A", "2024-01-05 00:05:00", "12:05 AM"},
        {"g:ia h G", "2024-01-05 12:00:00", "12:00pm 12 12"},
        {"H:i:s h", "2024-01-05 13:07:09", "13:07:09 01"},
        {"g:i A", "2024-01-05 13:07:00", "1:07 PM"},
        {"h", "2024-01-05 09:30:00", "09"},
        {"D. n/j/Y", "2024-01-05", "Fri. 1/5/2024"},
        {"l N w F y", "2024-01-07", "Sunday 1 0 January 24"},
        {"P j, Y", "2024-05-05", "May 5, 2024"},
        {"P M", "2024-06-05", "Jun. Jun"},
        {"Y-m-t", "2024-02-01", "2024-02-29"},
        {"Y-m-t", "2023-02-01", "2023-02-28"},
        {"Y-m-t", "2100-02-01", "2100-02-28"},
        {"Y-m-d d", "1960-03-04", "1960-03-04 d"},
        // No time is no text: never the present of the device's clock.
        {"Y-m-d", "unreadable", ""},
    };
    for (const auto& [format, time, text] : cases)
        EXPECT_EQ(pdate(format, at(time)), text);
    EXPECT_EQ(pdate(dbDate, 0.0), "");
    EXPECT_EQ(pdate(dbDate, QDateTime()), "");
}

TEST(Dates, ReadsDatesAndOffsets)
{
    const struct {
        const char *text, *time, *present = "2025-06-18 10:20:30";
    } cases[] = {
        {"now", "2025-06-18 10:20:30"},
        {"yesterday", "2025-06-18"},
        {"2024-01-05 13:07:09", "2024-01-05 13:07:00"},
        {"1-5-2024 1:07pm", "2024-01-05 13:07:00"},
        {"2024-02-30", "2024-03-01"},
        {"1/5/2024 12:30 AM", "2024-01-05 00:30:00"},
        {"01/05/2024 12:30:15 pm", "2024-01-05 12:30:15"},
        {"1931/07/04 17:00", "1931-07-04 17:00:00"},
        {"2025-03-09 02:30", "2025-03-09 03:30:00"},
        {"+1 hour", "2025-06-18 01:00:00"},
        {"-6 days", "2025-06-12"},
        {"+1 fortnight", "2025-06-18"},
        {"", "2025-06-18 10:20:30"},
        {"+1 day", "2025-03-09", "2025-03-08 09:15:00"},
        {"+2 weeks", "2025-11-09", "2025-10-26 09:15:00"},
        {"+1 month", "2025-03-03", "2025-01-31"},
        {"+1 month", "2024-03-02", "2024-01-31"},
    };
    for (const auto& [text, time, present] : cases)
        EXPECT_EQ(strtotime(text, showing(present)), at(time)) << text;

    for (const char* text :
         {"last sunday", "2024-x-05", "+99999999999999999999 years", "0000-00-00 00:00:00"})
        EXPECT_TRUE(std::isnan(strtotime(text, showing("2025-06-18 10:20:30")))) << text;
    EXPECT_TRUE(std::isnan(strtotime("now", QDateTime())));
}

TEST(Dates, ShiftsBetweenTheServersClockAndTheUsers)
{
    const struct {
        const char *server, *user;
        TimeZone zone;
    } cases[] = {
        {"2024-01-05 10:00:00", "2024-01-05 11:00:00", {-5, true}},
        {"2024-07-05 23:30:00", "2024-07-06 00:30:00", {-5, true}},
        {"2024-01-05 10:00:00", "2024-01-05 08:00:00", {-8, true}},
        {"2024-07-05 10:00:00", "2024-07-05 08:00:00", {-7, false}},
        {"2025-03-09 03:00:00", "2025-03-09 01:00:00", {-8, true}},
        {"2024-01-05 10:00:00", "2024-01-05 10:00:00", {0, false}},
    };
    for (const auto& [server, user, zone] : cases) {
        EXPECT_EQ(convertDate(server, Shift::FromServer, zone), user);
        EXPECT_EQ(convertDate(user, Shift::ToServer, zone), server);
    }
}

TEST(Dates, ReadsTheServersClockAsAMoment)
{
    const auto utc = [](const char* text) {
        return double(QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch());
    };
    EXPECT_EQ(serverTimeToSeconds("2024-01-05 10:00:07"), utc("2024-01-05T16:00:07Z"));
    EXPECT_EQ(serverTimeToSeconds("2024-07-05 23:30:00"), utc("2024-07-06T04:30:00Z"));
    EXPECT_TRUE(std::isnan(serverTimeToSeconds("")));
    EXPECT_TRUE(std::isnan(serverTimeToSeconds("0000-00-00 00:00:00")));
}

TEST(Dates, TellsThePresentOnTheUsersClockWhateverTheDevicesZone)
{
    const auto utc = [](const char* text) {
        return double(QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch());
    };
    const struct {
        const char *moment, *user;
        TimeZone zone;
    } cases[] = {
        {"2024-01-05T16:00:07Z", "2024-01-05 10:00:07", {}},
        {"2024-01-05T16:00:07Z", "2024-01-05 08:00:07", {-8, true}},
        {"2024-07-06T04:30:00Z", "2024-07-06 00:30:00", {-5, true}},
        {"2024-07-06T04:30:00Z", "2024-07-05 22:30:00", {-6, false}},
        {"2024-01-05T16:00:07Z", "2024-01-05 10:00:07", {0, false}},
        // A device at +14 hours reads 2026-12-30 11:37:54 here.
        {"2026-12-29T21:37:54Z", "2026-12-29 15:37:54", {}},
        {"2026-12-29T21:37:54Z", "2026-12-30 11:37:54", {14, false}},
        {"2026-12-29T21:37:54Z", "2026-12-29 09:37:54", {-12, false}},
        {"2026-12-29T21:37:54Z", "2026-12-30 05:37:54", {8, false}},
        // Both sides of the user's midnight.
        {"2026-12-30T05:59:59Z", "2026-12-29 23:59:59", {}},
        {"2026-12-30T06:00:00Z", "2026-12-30 00:00:00", {}},
        // Both sides of the changes of daylight time, at the server's midnight, with and without it.
        {"2026-03-08T05:59:59Z", "2026-03-07 23:59:59", {}},
        {"2026-03-08T06:00:00Z", "2026-03-08 01:00:00", {}},
        {"2026-03-08T05:59:59Z", "2026-03-07 21:59:59", {-8, true}},
        {"2026-03-08T06:00:00Z", "2026-03-07 23:00:00", {-8, true}},
        {"2026-03-08T06:00:00Z", "2026-03-07 23:00:00", {-7, false}},
        {"2026-11-01T05:59:59Z", "2026-11-01 00:59:59", {}},
        {"2026-11-01T06:00:00Z", "2026-11-01 00:00:00", {}},
        // An hour that the clocks of London skip that night.
        {"2026-03-29T06:30:00Z", "2026-03-29 01:30:00", {}},
    };
    for (const char* device : {"Etc/GMT+12", "America/New_York", "Europe/London", "Pacific/Kiritimati"}) {
        const DeviceZone zoned(device);
        for (const auto& [moment, user, zone] : cases) {
            EXPECT_EQ(pdate(dbDateTime, onUsersClock(utc(moment), zone)), user)
                << device << " " << moment << " " << zone.offset;
        }
    }
}

TEST(Dates, EachPresentIsReadOnItsOwnClock)
{
    const DeviceZone zoned("Pacific/Kiritimati");
    const ManualClock clock("2026-12-30 11:37:54");
    EXPECT_EQ(pdate(dbDateTime, serverNow()), "2026-12-29 15:37:54");
    EXPECT_EQ(pdate(dbDateTime, userNow({-8, true})), "2026-12-29 13:37:54");
    EXPECT_EQ(userToday({}), QDate(2026, 12, 29));
    EXPECT_EQ(readDay("", userToday({})), QDate(2026, 12, 29));
    EXPECT_EQ(readDay("+1 day", userToday({})), QDate(2026, 12, 30));
    EXPECT_EQ(readDay("1/5/2024", userToday({})), QDate(2024, 1, 5));
    EXPECT_EQ(readDay("last sunday", userToday({})), QDate(2026, 12, 29));
    // The present and the midnight that a text counts from are the given clock's, a day behind the device's.
    EXPECT_EQ(pdate(dbDateTime, strtotime("now", userNow({-8, true}))), "2026-12-29 13:37:54");
    EXPECT_EQ(pdate(dbDateTime, strtotime("+1 day", serverNow())), "2026-12-30 00:00:00");
    EXPECT_EQ(pdate(dbDateTime, strtotime("yesterday", serverNow())), "2026-12-29 00:00:00");
    EXPECT_EQ(pdate(dbDateTime, readOnClock("not a date", serverNow())), "2026-12-29 15:37:54");
    EXPECT_EQ(pdate(dbDateTime, readOnClock("0000-00-00", userNow({-8, true}))), "2026-12-29 13:37:54");

    // A stored time that cannot be read stands for the present of its clock, as no time at all does.
    for (const char* unreadable : {"", "0000-00-00 00:00:00", "not a date"}) {
        EXPECT_EQ(convertDate(unreadable, Shift::FromServer, {-8, true}), "2026-12-29 13:37:54")
            << unreadable;
        EXPECT_EQ(convertDate(unreadable, Shift::ToServer, {-8, true}), "2026-12-29 15:37:54") << unreadable;
    }
}

TEST(Dates, DaylightTimeChangesOnItsSundays)
{
    for (const QDate first : {QDate(2025, 3, 9), QDate(2026, 3, 8)})
        EXPECT_TRUE(isDST(first) && !isDST(first.addDays(-1)));
    for (const QDate last : {QDate(2025, 11, 1), QDate(2026, 10, 31)})
        EXPECT_TRUE(isDST(last) && !isDST(last.addDays(1)));
}

TEST(Dates, SplitsDatabaseDates)
{
    const ParsedDate parsed = parseDate("2024-01-05 13:07:09");
    EXPECT_EQ(parsed.month, 0);
    EXPECT_EQ(parsed.d, QDateTime(QDate(2024, 1, 5), QTime(13, 7, 9)));
    EXPECT_EQ(parseDate("0000-00-00 00:00:00").d.date(), QDate(1899, 11, 30));
    EXPECT_FALSE(parseDate("").d.isValid());
    EXPECT_FALSE(parseDate("2024-01-05 13:07").d.isValid());
}

} // namespace
} // namespace qv
