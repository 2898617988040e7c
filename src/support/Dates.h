#pragma once

#include "support/DateFormat.h"

#include <QDateTime>

/// Two kinds of time pass through here, as seconds since 1970 or as a QDateTime. A moment (`now`,
/// `serverTimeToSeconds`) is for what elapses. A reading of a clock, the server's or the user's, is a date
/// and time of day held in UTC only so that no zone moves it: every text is read into one (`strtotime`,
/// `parseDate`) and written from one (`pdate`), and every step of days or hours on it is zone-free.
/// `onUsersClock` turns a moment into a reading, and `convertDate` one clock's reading into the other's. The
/// device's own zone plays no part: not its day, nor an hour that it skips or shows twice. Any thread.

namespace qv {

/// Where now() comes from. The system's time, unless a test's clock has put itself in its place.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual double now() const = 0;
};
/// `source` must live until it is replaced; null brings back the system's time.
void setTimeSource(const TimeSource* source);
/// The present moment, for what elapses: waits, time-outs and lifetimes. It is no reading of any clock that
/// the user or the server sees; for that, take `serverNow` or `userNow`.
double now();

/// The forms in which the databases and the server keep dates.
inline constexpr char dbDate[] = "Y-m-d";
inline constexpr char dbDateTime[] = "Y-m-d H:i:s";

/// The reading `seconds` by the letters of DateFormat; no text for 0, not-a-number and an invalid time, which
/// name no time at all. The present is never implied: format that of `serverNow` or `userNow`.
QString pdate(const QString& format, double seconds);
QString pdate(const QString& format, const QDateTime& time);
QString pdate(const QString& format, QDate date);

/// Reads "2024-01-05 13:07" (its seconds are ignored), "1/5/2024 1:07 PM", or an offset such as "+2 weeks",
/// on the clock whose present is `present` (from `serverNow` or `userNow`): no text, and "now", is that
/// present, and an offset or a date without a time counts from that clock's midnight, so that the device's
/// own clock plays no part. The result is a reading of that clock. What cannot be read gives that midnight,
/// or not-a-number.
double strtotime(const QString& text, const QDateTime& present);
/// As strtotime, but what cannot be read is the present too.
double readOnClock(const QString& text, const QDateTime& present);

/// The reading `seconds`, in UTC; invalid for not-a-number and for times outside the years 1 to 9999.
QDateTime toDateTime(double seconds);
/// Not-a-number for an invalid time.
double toSeconds(const QDateTime& time);
/// The reading with these parts, `month` from 1. Parts out of range roll over: day 0 is the month's eve.
QDateTime clockTime(qint64 year, qint64 month, qint64 day, qint64 hour = 0, qint64 minute = 0,
                    qint64 second = 0);

/// The parts of a database date text.
struct ParsedDate {
    int year = 0;
    /// From 0.
    int month = 0;
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;
    /// The reading that the text names; invalid when the text is empty or unreadable.
    QDateTime d;
};
ParsedDate parseDate(const QString& text);

/// A user's time zone: minutes from UTC outside daylight time, and whether it keeps US daylight time, which
/// begins at 02:00 on the zone's clock on the second Sunday of March and ends at 02:00 on the first Sunday of
/// November. The default is the server's own zone, US Central, which is read from the system's zone database
/// (and by the US rule where that does not know it).
struct TimeZone {
    int minutes = -6 * 60;
    bool dst = true;
    bool operator==(const TimeZone&) const = default;
};

enum class Shift { FromServer, ToServer };

/// Whether US daylight time is in force at `standardTime`, a reading of a clock of the zone that keeps its
/// standard time all year.
bool isDST(const QDateTime& standardTime);
/// Moves a reading of the server's clock to the user's, or back; the result is a "Y-m-d H:i:s" text. No text,
/// and one that cannot be read, stands for the present on the clock that it is on, never the device's. A time
/// that a clock skips is read as that clock ran before the change (02:30 on the day that daylight time begins
/// is 03:30 daylight time), and of an hour that it shows twice, the first is meant (daylight time).
QString convertDate(const QString& text, Shift direction, TimeZone zone);
double convertDateToSeconds(const QString& text, Shift direction, TimeZone zone);
/// What the zone's clock showed at `moment`, as a reading: format it with `pdate` and count days on it, but
/// never read it as a moment. Invalid when the moment is.
QDateTime onUsersClock(double moment, TimeZone zone);
/// `reading` as the zone's clock shows the moment that it names: a time that the clock skips is moved on by
/// the change (02:30 on the day that daylight time begins is 03:30), and any other stays as it is.
QDateTime asShownOnClock(const QDateTime& reading, TimeZone zone);
/// The present on the server's clock, US Central, as a reading. Every time that is sent to the server, stored
/// beside the server's, or compared with a stored time is read from it.
QDateTime serverNow();
/// The present on the user's clock, as a reading. Every "today" and "now" that the user sees, or that decides
/// what a list holds or what is already past, is read from it.
QDateTime userNow(TimeZone zone);
/// Today on the user's clock: the date of `userNow`.
QDate userToday(TimeZone zone);
/// The moment that a "Y-m-d H:i:s" text of the server's clock names, whatever the user's and the device's
/// zones, read as convertDate reads one; not a number when the text cannot be read.
double serverTimeToSeconds(const QString& text);

} // namespace qv
