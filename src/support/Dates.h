#pragma once

#include "support/DateFormat.h"

#include <QDateTime>

/// Times are seconds since 1970; every text is read and written in the device's time zone. Any thread.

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

/// `seconds` by the letters of DateFormat; no text for 0, not-a-number and an invalid time, which name no
/// time at all. The present is never implied: format that of `serverNow` or `userNow`.
QString pdate(const QString& format, double seconds);
QString pdate(const QString& format, const QDateTime& time);
QString pdate(const QString& format, QDate date);

/// Reads "2024-01-05 13:07" (its seconds are ignored), "1/5/2024 1:07 PM", or an offset such as "+2 weeks",
/// on the clock whose present is `present` (from `serverNow` or `userNow`): no text, and "now", is that
/// present, and an offset or a date without a time counts from that clock's midnight, so that the device's
/// own clock plays no part. What cannot be read gives that midnight, or not-a-number.
double strtotime(const QString& text, const QDateTime& present);
/// As strtotime, but what cannot be read is the present too.
double readOnClock(const QString& text, const QDateTime& present);

/// Invalid for not-a-number and for times outside the years 1 to 9999.
QDateTime toDateTime(double seconds);
/// Not-a-number for an invalid time.
double toSeconds(const QDateTime& time);
/// The local time with these parts, `month` from 1. Parts out of range roll over: day 0 is the month's eve.
QDateTime localTime(qint64 year, qint64 month, qint64 day, qint64 hour = 0, qint64 minute = 0,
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
    /// Invalid when the text is empty or unreadable.
    QDateTime d;
};
ParsedDate parseDate(const QString& text);

/// A user's time zone: whole hours from UTC, and whether it keeps US daylight time.
/// The default is the server's own zone, US Central, in which nothing is shifted.
struct TimeZone {
    int offset = -6;
    bool dst = true;
};

enum class Shift { FromServer, ToServer };

/// Whether US daylight time is in force on that local date.
bool isDST(QDate date);
/// Moves a time between the server's clock and the user's; the result is a "Y-m-d H:i:s" text. No text, and
/// one that cannot be read, stands for the present on the clock that it is on, never the device's.
QString convertDate(const QString& text, Shift direction, TimeZone zone);
double convertDateToSeconds(const QString& text, Shift direction, TimeZone zone);
/// What the user's clock showed at `moment`: a time whose date and time of day are that clock's, held in UTC
/// only so that no zone of the device moves it; format it with `pdate` and count days on it, but never read
/// it as a moment. It shifts as convertDate does, so that its text goes back to the server's clock as a
/// stored time would. Invalid when the moment is.
QDateTime onUsersClock(double moment, TimeZone zone);
/// The present on the server's clock, US Central, in the form of onUsersClock. Every time that is sent to
/// the server, stored beside the server's, or compared with a stored time is read from it.
QDateTime serverNow();
/// The present on the user's clock, in the form of onUsersClock. Every "today" and "now" that the user sees,
/// or that decides what a list holds or what is past and what is coming, is read from it.
QDateTime userNow(TimeZone zone);
/// The moment that a "Y-m-d H:i:s" text of the server's clock names, whatever the user's and the device's
/// zones; not a number when the text cannot be read.
double serverTimeToSeconds(const QString& text);

} // namespace qv
