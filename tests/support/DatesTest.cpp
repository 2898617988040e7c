/*
 * Pins how times are read, formatted and converted among three clocks: the server's, which runs
 * six hours behind UTC with US daylight time, the user's, described by a TimeZone, and the
 * device's. A clock reading is held as if it were UTC, while a true moment is seconds since the
 * epoch; the helpers at and showing build the first kind, and utc builds the second. The
 * conversion tables run under five device zones, because the device's zone must not change a
 * result. Where the present matters, a ManualClock fixes it.
 */
#include "support/Dates.h"
#include "kit/Environment.h"
#include "kit/ManualClock.h"
#include "support/Days.h"
#include "support/Profile.h"

#include <cmath>

namespace qv {
namespace {

// The reading of a clock as seconds, with no zone applied: 10:00 on a server's clock in January is
// 10:00 here, whereas its true moment, from utc, is 16:00. Text that cannot be read is passed on
// as no time, which the row "unreadable" below depends on.
double at(const char* time)
{
    return toSeconds(parseDate(time).d);
}

/// A clock that shows `time`, in the form of serverNow and userNow.
QDateTime showing(const char* time)
{
    return parseDate(time).d;
}

// The Z in the text makes this a true moment, independent of the device's zone.
double utc(const char* text)
{
    return double(QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch());
}

/// A zone of whole hours.
TimeZone hours(int offset, bool dst)
{
    // TimeZone counts in minutes, so hours(-5, true) is {-300, true}. Zones with half or quarter
    // hours are written out in the tables, such as {345, false} for 5:45.
    return {offset * 60, dst};
}

/// Zones with a skipped hour: London's clock skips 01:00 to 02:00 on 28 March 2027, Lord Howe's 02:00 to
/// 02:30 on 3 October 2027, and Chicago's 02:00 to 03:00 on 14 March 2027.
constexpr const char* devices[] = {"Europe/London", "Australia/Lord_Howe", "America/Chicago",
                                   "Pacific/Kiritimati", "Asia/Kathmandu"};

// Each letter is replaced once: in "Y-m-d d" the second d stays a plain letter. N counts Sunday as
// 1 and w counts it as 0, and P adds a full stop only to a shortened month, so May has none and
// June becomes "Jun.".
TEST(Dates, FormatsByLetters)
{
    // With the present fixed in 2025, a fallback to it would show up as a date where the last row
    // expects empty text.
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
    // Zero seconds counts as no time, so the first midnight of 1970 cannot be shown when it is
    // passed as a number.
    EXPECT_EQ(pdate(dbDate, 0.0), "");
    EXPECT_EQ(pdate(dbDate, QDateTime()), "");
}

TEST(Dates, ReadsDatesAndOffsets)
{
    // A row that names no present takes the default of 10:20:30 on 18 June 2025. Offsets count
    // from the midnight of the present day, so "+1 hour" gives 01:00 and not 11:20:30, and
    // "yesterday" gives that midnight itself. A unit that is not known adds nothing. Days past the
    // end of a month run on: a month after 31 January 2025 is 31 February, which is 3 March, and
    // in the leap year 2024 it is 2 March.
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
        // No hour of the device's clock is skipped on the server's or the user's.
        {"2025-03-09 02:30", "2025-03-09 02:30:00"},
        {"2027-03-28 01:20", "2027-03-28 01:20:00"},
        {"3/28/2027 1:20 AM", "2027-03-28 01:20:00"},
        {"+1 hour", "2027-03-28 01:00:00", "2027-03-28 01:20:00"},
        {"+1 hour", "2025-06-18 01:00:00"},
        {"-6 days", "2025-06-12"},
        {"+1 fortnight", "2025-06-18"},
        {"", "2025-06-18 10:20:30"},
        {"+1 day", "2025-03-09", "2025-03-08 09:15:00"},
        {"+2 weeks", "2025-11-09", "2025-10-26 09:15:00"},
        {"+1 month", "2025-03-03", "2025-01-31"},
        {"+1 month", "2024-03-02", "2024-01-31"},
    };
    for (const char* device : devices) {
        const DeviceZone zoned(device);
        // Both sides are printed as text, so a failure shows the two readings. A date alone in the
        // table stands for its midnight.
        for (const auto& [text, time, present] : cases)
            EXPECT_EQ(pdate(dbDateTime, strtotime(text, showing(present))), pdate(dbDateTime, at(time)))
                << device << " " << text;
    }

    // What cannot be read gives NaN, not the present, so that a caller can choose its own
    // fallback. An offset too large for a number and the database's zero date count as unreadable
    // too.
    for (const char* text :
         {"last sunday", "2024-x-05", "+99999999999999999999 years", "0000-00-00 00:00:00"})
        EXPECT_TRUE(std::isnan(strtotime(text, showing("2025-06-18 10:20:30")))) << text;
    // Without a valid present even "now" has no answer.
    EXPECT_TRUE(std::isnan(strtotime("now", QDateTime())));
}

TEST(Dates, ShiftsBetweenTheServersClockAndTheUsers)
{
    // Every row is checked in both directions, so none may fall in an hour that either clock skips
    // or repeats. For example, 10:00 on the server in July is 15:00 UTC; with an offset of 0 and
    // daylight time the user reads 16:00, and with -7 and no daylight time 08:00.
    const struct {
        const char *server, *user;
        TimeZone zone;
    } cases[] = {
        {"2024-01-05 10:00:00", "2024-01-05 11:00:00", hours(-5, true)},
        {"2024-07-05 23:30:00", "2024-07-06 00:30:00", hours(-5, true)},
        {"2024-01-05 10:00:00", "2024-01-05 08:00:00", hours(-8, true)},
        {"2024-07-05 10:00:00", "2024-07-05 08:00:00", hours(-7, false)},
        // US Pacific changes at 02:00 of its own clock, two hours after the server's.
        {"2025-03-09 03:00:00", "2025-03-09 00:00:00", hours(-8, true)},
        {"2025-03-09 05:00:00", "2025-03-09 03:00:00", hours(-8, true)},
        // UTC is shifted like any other zone, and London keeps US daylight time.
        {"2024-01-05 10:00:00", "2024-01-05 16:00:00", hours(0, false)},
        {"2024-01-05 10:00:00", "2024-01-05 16:00:00", hours(0, true)},
        {"2024-07-05 10:00:00", "2024-07-05 16:00:00", hours(0, true)},
        {"2024-07-05 10:00:00", "2024-07-05 15:00:00", hours(-1, true)},
        {"2024-01-05 10:00:00", "2024-01-05 15:00:00", hours(-1, true)},
        // Half and three quarters of an hour.
        {"2027-01-05 10:00:00", "2027-01-05 21:30:00", {330, false}},
        {"2027-01-05 10:00:00", "2027-01-05 21:45:00", {345, false}},
        {"2027-01-05 10:00:00", "2027-01-05 12:30:00", {-210, true}},
        {"2027-07-05 10:00:00", "2027-07-05 12:30:00", {-210, true}},
        // Tokyo on the days of the US changes, either side of 00:00 and 02:00 on the server's clock.
        {"2027-03-13 23:59:00", "2027-03-14 14:59:00", hours(9, false)},
        {"2027-03-14 00:30:00", "2027-03-14 15:30:00", hours(9, false)},
        {"2027-03-14 01:30:00", "2027-03-14 16:30:00", hours(9, false)},
        {"2027-03-14 01:58:00", "2027-03-14 16:58:00", hours(9, false)},
        {"2027-03-14 03:00:00", "2027-03-14 17:00:00", hours(9, false)},
        {"2027-11-07 00:30:00", "2027-11-07 14:30:00", hours(9, false)},
        {"2027-11-07 02:00:00", "2027-11-07 17:00:00", hours(9, false)},
    };
    for (const char* device : devices) {
        const DeviceZone zoned(device);
        for (const auto& [server, user, zone] : cases) {
            EXPECT_EQ(convertDate(server, Shift::FromServer, zone), user) << device << " " << server;
            // The way back has to find the daylight time of the server from the user's reading, so
            // this is not a mere change of sign.
            EXPECT_EQ(convertDate(user, Shift::ToServer, zone), server) << device << " " << user;
        }
    }
}

TEST(Dates, ReadsTheServersSkippedHourByTheClockBeforeAndItsRepeatedHourAsTheFirst)
{
    // At 02:30 on 14 March 2027 the server's clock shows nothing, so the text is read with the
    // standard offset of six hours: 08:30 UTC. That is later than 03:00, which is 08:00 UTC, so
    // the order of texts is not the order of moments around the change. In November 01:30 occurs
    // twice and is read with the daylight offset of five hours, as 06:30 UTC.
    const struct {
        const char *server, *moment, *tokyo;
    } cases[] = {
        {"2027-03-14 01:59:00", "2027-03-14T07:59:00Z", "2027-03-14 16:59:00"},
        {"2027-03-14 02:30:00", "2027-03-14T08:30:00Z", "2027-03-14 17:30:00"},
        {"2027-03-14 03:00:00", "2027-03-14T08:00:00Z", "2027-03-14 17:00:00"},
        {"2027-11-07 00:59:00", "2027-11-07T05:59:00Z", "2027-11-07 14:59:00"},
        {"2027-11-07 01:30:00", "2027-11-07T06:30:00Z", "2027-11-07 15:30:00"},
        {"2027-11-07 02:00:00", "2027-11-07T08:00:00Z", "2027-11-07 17:00:00"},
    };
    for (const auto& [server, moment, tokyo] : cases) {
        EXPECT_EQ(serverTimeToSeconds(server), utc(moment)) << server;
        EXPECT_EQ(convertDate(server, Shift::FromServer, hours(9, false)), tokyo) << server;
    }
    // The second of the repeated hours, 01:30 standard time, has the same text; it comes back as it went.
    EXPECT_EQ(pdate(dbDateTime, onUsersClock(utc("2027-11-07T07:30:00Z"), {})), "2027-11-07 01:30:00");
    // In Tokyo 15:30 and 16:30 are different moments, but both are 01:30 on the server, so the
    // hour between them is lost in the stored text.
    EXPECT_EQ(convertDate("2027-11-07 16:30:00", Shift::ToServer, hours(9, false)), "2027-11-07 01:30:00");
}

TEST(Dates, ReadsTheServersClockAsAMoment)
{
    // The seconds are kept here, while strtotime drops them from the same form of text. The offset
    // follows the season: six hours in January, and five in July, which carries 23:30 into the
    // next day.
    EXPECT_EQ(serverTimeToSeconds("2024-01-05 10:00:07"), utc("2024-01-05T16:00:07Z"));
    EXPECT_EQ(serverTimeToSeconds("2024-07-05 23:30:00"), utc("2024-07-06T04:30:00Z"));
    // No text and the zero date give NaN here, where convertDate takes the present instead.
    EXPECT_TRUE(std::isnan(serverTimeToSeconds("")));
    EXPECT_TRUE(std::isnan(serverTimeToSeconds("0000-00-00 00:00:00")));
}

TEST(Dates, TellsThePresentOnTheUsersClockWhateverTheDevicesZone)
{
    // An empty zone is the server's own, the same as hours(-6, true), which the row at 08:00 UTC
    // on 14 March 2027 shows for both. The rows keep odd seconds so that a loss of them would be
    // seen.
    const struct {
        const char *moment, *user;
        TimeZone zone;
    } cases[] = {
        {"2024-01-05T16:00:07Z", "2024-01-05 10:00:07", {}},
        {"2024-01-05T16:00:07Z", "2024-01-05 08:00:07", hours(-8, true)},
        {"2024-07-06T04:30:00Z", "2024-07-06 00:30:00", hours(-5, true)},
        {"2024-07-06T04:30:00Z", "2024-07-05 22:30:00", hours(-6, false)},
        {"2024-01-05T16:00:07Z", "2024-01-05 16:00:07", hours(0, false)},
        {"2024-07-05T16:00:07Z", "2024-07-05 17:00:07", hours(0, true)},
        {"2027-01-05T06:31:00Z", "2027-01-05 12:16:00", {345, false}},
        {"2027-01-05T06:31:00Z", "2027-01-05 12:01:00", {330, false}},
        // A device at +14 hours reads 2026-12-30 11:37:54 here.
        {"2026-12-29T21:37:54Z", "2026-12-29 15:37:54", {}},
        {"2026-12-29T21:37:54Z", "2026-12-30 11:37:54", hours(14, false)},
        {"2026-12-29T21:37:54Z", "2026-12-29 09:37:54", hours(-12, false)},
        {"2026-12-29T21:37:54Z", "2026-12-30 05:37:54", hours(8, false)},
        // Both sides of the user's midnight.
        {"2026-12-30T05:59:59Z", "2026-12-29 23:59:59", {}},
        {"2026-12-30T06:00:00Z", "2026-12-30 00:00:00", {}},
        // Both sides of 00:00 and 02:00 on the server's clock on the days of the changes, and of the user's
        // 02:00 in US Pacific time.
        {"2027-03-14T05:59:59Z", "2027-03-13 23:59:59", {}},
        {"2027-03-14T06:30:13Z", "2027-03-14 00:30:13", {}},
        {"2027-03-14T07:58:53Z", "2027-03-14 01:58:53", {}},
        {"2027-03-14T08:00:00Z", "2027-03-14 03:00:00", {}},
        {"2027-03-14T08:00:00Z", "2027-03-14 03:00:00", hours(-6, true)},
        {"2027-03-14T09:59:59Z", "2027-03-14 01:59:59", hours(-8, true)},
        {"2027-03-14T10:00:00Z", "2027-03-14 03:00:00", hours(-8, true)},
        {"2027-11-07T05:59:59Z", "2027-11-07 00:59:59", {}},
        {"2027-11-07T06:30:13Z", "2027-11-07 01:30:13", {}},
        {"2027-11-07T07:30:14Z", "2027-11-07 01:30:14", {}},
        {"2027-11-07T08:00:00Z", "2027-11-07 02:00:00", {}},
        {"2027-11-07T08:59:59Z", "2027-11-07 01:59:59", hours(-8, true)},
        {"2027-11-07T09:00:00Z", "2027-11-07 01:00:00", hours(-8, true)},
        // Hours that the device's clock skips, in London, Lord Howe and Chicago.
        {"2027-03-28T01:20:00Z", "2027-03-27 20:20:00", {}},
        {"2027-03-28T06:20:00Z", "2027-03-28 01:20:00", {}},
        {"2027-10-03T07:15:00Z", "2027-10-03 02:15:00", {}},
        {"2027-03-14T07:58:00Z", "2027-03-14 16:58:00", hours(9, false)},
    };
    for (const char* device : devices) {
        const DeviceZone zoned(device);
        for (const auto& [moment, user, zone] : cases) {
            // The result of onUsersClock is already a clock reading, so pdate must print it
            // without shifting it again.
            EXPECT_EQ(pdate(dbDateTime, onUsersClock(utc(moment), zone)), user)
                << device << " " << moment << " " << zone.minutes;
        }
    }
}

TEST(Dates, EachPresentIsReadOnItsOwnClock)
{
    // The clock's text below is the device's time, 14 hours ahead of UTC. 11:37:54 on 30 December
    // is therefore 21:37:54 UTC on the 29th, which is 15:37:54 on the server and 13:37:54 in US
    // Pacific time. The server and the user are thus still on the day before the device's.
    const DeviceZone zoned("Pacific/Kiritimati");
    const ManualClock clock("2026-12-30 11:37:54");
    EXPECT_EQ(pdate(dbDateTime, serverNow()), "2026-12-29 15:37:54");
    EXPECT_EQ(pdate(dbDateTime, userNow(hours(-8, true))), "2026-12-29 13:37:54");
    EXPECT_EQ(userToday({}), QDate(2026, 12, 29));
    // A text that readDay cannot read, like no text, gives the day passed in, while "+1 day"
    // counts from that day.
    EXPECT_EQ(readDay("", userToday({})), QDate(2026, 12, 29));
    EXPECT_EQ(readDay("+1 day", userToday({})), QDate(2026, 12, 30));
    EXPECT_EQ(readDay("1/5/2024", userToday({})), QDate(2024, 1, 5));
    EXPECT_EQ(readDay("last sunday", userToday({})), QDate(2026, 12, 29));
    // The present and the midnight that a text counts from are the given clock's, a day behind the device's.
    EXPECT_EQ(pdate(dbDateTime, strtotime("now", userNow(hours(-8, true)))), "2026-12-29 13:37:54");
    EXPECT_EQ(pdate(dbDateTime, strtotime("+1 day", serverNow())), "2026-12-30 00:00:00");
    EXPECT_EQ(pdate(dbDateTime, strtotime("yesterday", serverNow())), "2026-12-29 00:00:00");
    // Unlike strtotime, which gives NaN, readOnClock falls back to the present it was given, with
    // its seconds.
    EXPECT_EQ(pdate(dbDateTime, readOnClock("not a date", serverNow())), "2026-12-29 15:37:54");
    EXPECT_EQ(pdate(dbDateTime, readOnClock("0000-00-00", userNow(hours(-8, true)))), "2026-12-29 13:37:54");

    // A stored time that cannot be read stands for the present of its clock, as no time at all does.
    for (const char* unreadable : {"", "0000-00-00 00:00:00", "not a date"}) {
        // The fallback depends on the direction: the user's present when shifting from the server,
        // and the server's present when shifting to it.
        EXPECT_EQ(convertDate(unreadable, Shift::FromServer, hours(-8, true)), "2026-12-29 13:37:54")
            << unreadable;
        EXPECT_EQ(convertDate(unreadable, Shift::ToServer, hours(-8, true)), "2026-12-29 15:37:54")
            << unreadable;
    }
}

TEST(Dates, DaylightTimeChangesOnItsSundaysAtTwoInTheMorning)
{
    // On a clock that keeps standard time: from 02:00 on the second Sunday of March until 01:00, which is
    // 02:00 daylight time, on the first Sunday of November.
    for (const char* first : {"2025-03-09 02:00:00", "2026-03-08 02:00:00", "2027-03-14 02:00:00"})
        EXPECT_TRUE(isDST(showing(first)) && !isDST(showing(first).addSecs(-1))) << first;
    // One second earlier it is still daylight time. The clock passed in never jumps, so each
    // change has exactly one reading.
    for (const char* last : {"2025-11-02 01:00:00", "2026-11-01 01:00:00", "2027-11-07 01:00:00"})
        EXPECT_TRUE(!isDST(showing(last)) && isDST(showing(last).addSecs(-1))) << last;
    EXPECT_FALSE(isDST(showing("2025-03-08 12:00:00")));
    EXPECT_TRUE(isDST(showing("2025-11-01 12:00:00")));

    // The server's zone from the system's zone database agrees with the rule since 2007.
    for (int year = 2007; year <= 2037; ++year) {
        // Fourteen days are enough: the second Sunday of March falls on the 8th to the 14th, and
        // the first Sunday of November on the 1st to the 7th.
        for (const QDate day : {QDate(year, 3, 1), QDate(year, 11, 1)}) {
            for (qint64 hour = 0; hour < 24 * 14; ++hour) {
                const double moment =
                    double(QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() + hour * 3600);
                // The server's standard time, six hours behind UTC, is what isDST expects. The
                // hour of daylight time is added only after it has answered; adding it first would
                // move the changes by an hour.
                const QDateTime standard = toDateTime(moment - 6 * 3600);
                EXPECT_EQ(pdate(dbDateTime, onUsersClock(moment, {})),
                          pdate(dbDateTime, standard.addSecs(isDST(standard) ? 3600 : 0)));
            }
        }
    }
}

TEST(Dates, AProfilesZoneIsItsOffsetInMinutesOrWhenThatCannotBeReadTheServers)
{
    // Offsets are hours from -12 to 14, fractions included, so "5.75" becomes 345 minutes, and dst
    // must be 0 or 1. One bad or absent member rejects the whole zone, so a good offset with dst
    // "2" is not used in part.
    const struct {
        const char* tz;
        TimeZone zone;
        bool read = true;
    } cases[] = {
        {R"({"offset": "-6", "dst": "1"})", {}},
        {R"({"offset": "-5", "dst": "1"})", hours(-5, true)},
        {R"({"offset": "9", "dst": "0"})", hours(9, false)},
        {R"({"offset": 0, "dst": 0})", hours(0, false)},
        {R"({"offset": "0", "dst": "1"})", hours(0, true)},
        {R"({"offset": "5.5", "dst": "0"})", {330, false}},
        {R"({"offset": "5.75", "dst": 0})", {345, false}},
        {R"({"offset": "-3.5", "dst": "1"})", {-210, true}},
        {R"({"offset": "+14", "dst": "0"})", hours(14, false)},
        {R"({"offset": "-12", "dst": "0"})", hours(-12, false)},
        {R"({"offset": "", "dst": "0"})", {}, false},
        {R"({"offset": "abc", "dst": "0"})", {}, false},
        {R"({"offset": "5.5.5", "dst": "0"})", {}, false},
        {R"({"offset": "5abc", "dst": "0"})", {}, false},
        {R"({"offset": "99", "dst": "0"})", {}, false},
        {R"({"offset": "-12.5", "dst": "0"})", {}, false},
        {R"({"offset": "9", "dst": "2"})", {}, false},
        {R"({"offset": "9", "dst": ""})", {}, false},
        {R"({"offset": "9"})", {}, false},
        {R"({"dst": "0"})", {}, false},
        {R"("")", {}, false},
    };
    for (const auto& [tz, zone, read] : cases) {
        const Profile profile(Value::record({{"tz", json(tz)}}));
        EXPECT_EQ(profile.timeZone(), zone) << tz;
        // The first row yields the same zone as the fallback, so only timeZoneProblem tells a zone
        // that was read from one that was not.
        EXPECT_EQ(profile.timeZoneProblem().isEmpty(), read) << tz;
    }
    // Only a profile without a zone takes the server's, as it should, with nothing to say.
    EXPECT_EQ(Profile().timeZone(), TimeZone());
    EXPECT_EQ(Profile().timeZoneProblem(), "");
}

TEST(Dates, SplitsDatabaseDates)
{
    const ParsedDate parsed = parseDate("2024-01-05 13:07:09");
    // Months count from 0, so January is 0.
    EXPECT_EQ(parsed.month, 0);
    EXPECT_EQ(parsed.d, QDateTime(QDate(2024, 1, 5), QTime(13, 7, 9), Qt::UTC));
    // The zero date still parses to a valid day: with year 0 taken as 1900, month 0 is December
    // 1899 and day 0 is the last day of the month before. Callers must therefore recognise the
    // zero date themselves, since a check for validity lets it through.
    EXPECT_EQ(parseDate("0000-00-00 00:00:00").d.date(), QDate(1899, 11, 30));
    EXPECT_FALSE(parseDate("").d.isValid());
    // A time needs its seconds, although a date alone is accepted, as the tables above use it.
    EXPECT_FALSE(parseDate("2024-01-05 13:07").d.isValid());
}

} // namespace
} // namespace qv
