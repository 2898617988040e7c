/*
 * Reads texts into clock readings, moves readings between the server's and the user's clock, and
 * writes them out again. Texts are taken apart into Parts, changed there and put together by
 * clockTime, which rolls over what is out of range. Every change of zone rests on offsetAt, and
 * momentOf inverts it for readings near a daylight time change. Failure travels as not-a-number or
 * an invalid QDateTime, which toSeconds and toDateTime turn into each other, so callers can test
 * at the end. The only state set from outside is the time source.
 */
#include "support/Dates.h"

#include "support/Numbers.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <atomic>
#include <cmath>
#include <optional>

namespace qv {
namespace {

// Not owned. Atomic, because now() may run on one thread while another replaces the source.
std::atomic<const TimeSource*> timeSource = nullptr;

constexpr qint64 secondsPerDay = 86400;
constexpr int secondsPerHour = 3600;

/// A reading taken apart, so that a text can move or replace single parts. Not-a-number spoils the whole.
struct Parts {
    // Doubles, so that a part can hold not-a-number until dateTime() checks them all.
    double year, month, day, hour, minute, second;
    double fraction = 0;

    static Parts of(double seconds)
    {
        const QDateTime reading = toDateTime(seconds);
        // Only the year becomes not-a-number and the rest are 0; that is enough for dateTime() to
        // refuse the whole.
        if (!reading.isValid())
            return {notANumber};
        const QDate date = reading.date();
        const QTime time = reading.time();
        return {double(date.year()),   double(date.month()),  double(date.day()),  double(time.hour()),
                double(time.minute()), double(time.second()), time.msec() / 1000.0};
    }

    QDateTime dateTime() const
    {
        for (const double part : {year, month, day, hour, minute, second}) {
            // Written as a negated "less than" so that not-a-number fails too. The limit keeps the
            // conversions to qint64, and the products in clockTime, from overflowing.
            if (!(std::abs(part) < 1e12))
                return {};
        }
        return clockTime(qint64(year), qint64(month), qint64(day), qint64(hour), qint64(minute),
                         qint64(second));
    }

    double seconds() const { return toSeconds(dateTime()) + fraction; }
};

// Cuts towards zero, so -1.5 gives -1; not-a-number passes through.
double leadingInteger(const QString& text)
{
    return std::trunc(leadingNumber(text));
}

// Adds to a single part and lets clockTime roll the rest: "+2 weeks" adds 14 to the day, and "+1
// month" from 31 January 2024 asks for 31 February, which is 2 March. A unit is known by its first
// three letters, so singular and plural both match. Anything but two words split by one space, or
// an unknown unit, gives `start` back.
double applyOffset(const QString& text, double start)
{
    struct Unit {
        const char* name;
        double Parts::*part;
        int size = 1;
    };
    static constexpr Unit units[] = {{"yea", &Parts::year},  {"mon", &Parts::month}, {"wee", &Parts::day, 7},
                                     {"day", &Parts::day},   {"hou", &Parts::hour},  {"min", &Parts::minute},
                                     {"sec", &Parts::second}};

    const QStringList words = text.split(u' ');
    for (const Unit& unit : units) {
        if (words.size() != 2 || !words[1].startsWith(QLatin1String(unit.name)))
            continue;
        Parts parts = Parts::of(start);
        parts.*unit.part += leadingInteger(words[0]) * unit.size;
        return parts.seconds();
    }
    return start;
}

/// "1/5/2024" or "2024/01/05", with an optional time on the 24-hour or 12-hour clock.
std::optional<double> readSlashed(const QString& text)
{
    if (!text.contains(u'/'))
        return std::nullopt;
    static const QRegularExpression form(
        R"(^(?:(\d\d?)/(\d\d?)/(\d{4})|(\d{4})/(\d\d?)/(\d\d?))(?: (\d\d?):(\d\d)(?::(\d\d))?(?: ([AaPp])[Mm])?)?$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    // A group that took no part in the match reads as 0, so a missing time is midnight and missing
    // seconds are 0.
    const auto part = [&](int group) { return match.capturedView(group).toInt(); };
    const QString half = match.captured(10).toLower();
    // The remainder makes 12 AM hour 0 and 12 PM hour 12, while 1 PM becomes 13.
    const int hour = half.isEmpty() ? part(7) : part(7) % 12 + (half == u"p" ? 12 : 0);
    return toSeconds(match.hasCaptured(1) ? clockTime(part(3), part(1), part(2), hour, part(8), part(9))
                                          : clockTime(part(4), part(5), part(6), hour, part(8), part(9)));
}

// Changes `parts` only if the word is one to four digits, a separator, and three fields in all;
// otherwise the base's date stays. Four leading digits mean year, month, day, and fewer mean
// month, day, year: "1.5.2024" is 5 January.
void applyDateWord(Parts& parts, const QString& word)
{
    qsizetype digits = 0;
    while (digits < word.size() && word[digits].isDigit())
        ++digits;
    if (digits < 1 || digits > 4 || digits == word.size() || !QStringView(u"-/.").contains(word[digits]))
        return;
    const QStringList fields = word.split(word[digits]);
    if (fields.size() != 3)
        return;
    const bool yearFirst = digits == 4;
    parts.year = leadingInteger(fields[yearFirst ? 0 : 2]);
    parts.month = leadingInteger(fields[yearFirst ? 1 : 0]);
    parts.day = leadingInteger(fields[yearFirst ? 2 : 1]);
}

void applyTimeWord(Parts& parts, const QString& word)
{
    const QStringList fields = word.split(u':');
    parts.hour = leadingInteger(fields[0]);
    if (fields.size() > 1)
        parts.minute = leadingInteger(fields[1]);
    // The test for less than 12 keeps "12:30pm" at 12 and "13:07pm" at 13, while "1:07pm" becomes
    // 13:07.
    if (parts.hour < 12 && word.contains(u"pm", Qt::CaseInsensitive))
        parts.hour += 12;
}

// Rounds down where C++ rounds towards zero, so that -1 second belongs to the day before: -1 /
// 86400 is 0, less 1 is -1. The divisor must be positive.
qint64 floorDivide(qint64 dividend, qint64 divisor)
{
    return dividend / divisor - (dividend % divisor < 0);
}

/// The same reading in UTC, whatever zone `reading` came in.
double secondsOf(const QDateTime& reading)
{
    return toSeconds(QDateTime(reading.date(), reading.time(), Qt::UTC));
}

/// `text` read with offsets and dates without a time counted from `base`; not the present for "now".
double readFrom(const QString& text, double base)
{
    // The slashed form is tried first because it must match the whole text; what it refuses falls
    // through to the looser reading by words below.
    if (const auto seconds = readSlashed(text))
        return *seconds;
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        return applyOffset(text, base);

    Parts parts = Parts::of(base);
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    applyDateWord(parts, words.value(0));
    if (words.size() > 1)
        applyTimeWord(parts, words[1]);
    return parts.seconds();
}

/// The day of the month of its first Sunday.
int firstSunday(QDate date)
{
    // In March 2024 the 1st is a Friday, 5, which gives 1 + 2 = 3. If the 1st is itself a Sunday,
    // the remainder makes it 1 and not 8.
    return 1 + (7 - QDate(date.year(), date.month(), 1).dayOfWeek()) % 7;
}

/// How far the zone's clock is ahead of UTC at `moment`, in seconds.
qint64 offsetAt(qint64 moment, TimeZone zone)
{
    static const QTimeZone central("America/Chicago");
    // Applies to a user's zone with the same values as well, so that it and the server's clock
    // cannot differ.
    if (zone == TimeZone() && central.isValid())
        return central.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, Qt::UTC));
    const qint64 standard = qint64(zone.minutes) * 60;
    // isDST wants a reading in standard time, hence the shift by the standard offset alone.
    const bool daylight = zone.dst && isDST(QDateTime::fromSecsSinceEpoch(moment + standard, Qt::UTC));
    return standard + (daylight ? secondsPerHour : 0);
}

/// The moment at which the zone's clock shows `reading`. A reading that the clock skips is taken as the clock
/// ran before the change; of one that it shows twice, the first.
qint64 momentOf(qint64 reading, TimeZone zone)
{
    // Changes are months apart, so a day earlier the clock ran as it did before any that concerns the
    // reading.
    const qint64 before = offsetAt(reading - qint64(zone.minutes) * 60 - secondsPerDay, zone);
    const qint64 first = reading - before;
    const qint64 then = offsetAt(first, zone);
    if (then == before)
        return first;
    // The offset changed between the two guesses, so the new one is tried. On 10 March 2024 in US
    // Central, 03:30 gives 09:30 UTC first, and the new offset corrects it to 08:30 UTC. For
    // 02:30, which is skipped, the second guess of 07:30 UTC falls before the change and
    // contradicts its own offset, so the first, 08:30 UTC, stands.
    const qint64 second = reading - then;
    return offsetAt(second, zone) == then ? second : first;
}

/// The reading of the `to` clock at the moment when the `from` clock shows `reading`; a fraction is kept.
double moveReading(double reading, TimeZone from, TimeZone to)
{
    if (!(std::abs(reading) < 1e12))
        return notANumber;
    // Rounding down keeps the fraction from 0 up to 1 even before 1970, so adding it back cannot
    // go below the whole second.
    const double whole = std::floor(reading);
    const qint64 moment = momentOf(qint64(whole), from);
    return double(moment + offsetAt(moment, to)) + (reading - whole);
}

} // namespace

void setTimeSource(const TimeSource* source)
{
    timeSource = source;
}

double now()
{
    // Loaded once, so that the test for null and the call concern the same source even if it is
    // replaced in between.
    const TimeSource* source = timeSource;
    return source ? source->now() : double(QDateTime::currentMSecsSinceEpoch()) / 1000;
}

QString pdate(const QString& format, double seconds)
{
    // Zero is caught here because toDateTime would make it the first midnight of 1970.
    return pdate(format, seconds == 0 ? QDateTime() : toDateTime(std::trunc(seconds)));
}

QString pdate(const QString& format, const QDateTime& time)
{
    return time.isValid() ? DateFormat::format(format, time) : QString();
}

QString pdate(const QString& format, QDate date)
{
    return pdate(format, QDateTime(date, QTime(0, 0), Qt::UTC));
}

double strtotime(const QString& text, const QDateTime& present)
{
    if (!present.isValid())
        return notANumber;
    if (text.isEmpty() || text == u"now")
        return secondsOf(present);
    // Offsets and bare dates count from midnight: at 13:07 on 5 January 2024, "+2 weeks" is 19
    // January, 00:00.
    return readFrom(text, secondsOf(QDateTime(present.date(), QTime(0, 0), Qt::UTC)));
}

double readOnClock(const QString& text, const QDateTime& present)
{
    const double seconds = strtotime(text, present);
    // A date such as "0000-00-00" ends here: clockTime refuses year 0, strtotime returns
    // not-a-number, and the present takes its place.
    return std::isnan(seconds) ? secondsOf(present) : seconds;
}

QDateTime toDateTime(double seconds)
{
    constexpr double year1 = -62135510400.0;
    constexpr double year10000 = 253402214400.0;
    // The limits lie one day inside the years at either end: from 0001-01-02 up to, but not
    // including, 9999-12-31. The negated test also refuses not-a-number.
    if (!(seconds >= year1 && seconds < year10000))
        return {};
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000), Qt::UTC);
}

double toSeconds(const QDateTime& time)
{
    return time.isValid() ? double(time.toMSecsSinceEpoch()) / 1000 : notANumber;
}

QDateTime clockTime(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute, qint64 second)
{
    // Months are counted from year 0, so month 13 of 2024 becomes January 2025. Days are then
    // added to the first of the month: day 0 of March 2024 is 29 February.
    const qint64 months = year * 12 + month - 1;
    const qint64 seconds = (hour * 60 + minute) * 60 + second;
    // Whole days are taken out of the time, rounding down, so hour -1 is 23:00 on the day before.
    const qint64 days = floorDivide(seconds, secondsPerDay);
    if (months < 12 || months >= 10000 * 12)
        return {};
    const QDate date = QDate(int(months / 12), int(months % 12) + 1, 1).addDays(day - 1 + days);
    // Checked again because adding the days can leave the range that the month was in.
    if (date.year() < 1 || date.year() > 9999)
        return {};
    return {date, QTime(0, 0).addSecs(int(seconds - days * secondsPerDay)), Qt::UTC};
}

ParsedDate parseDate(const QString& text)
{
    const QStringList words = text.split(u' ');
    const bool hasTime = words.size() == 2;
    const QStringList date = (hasTime ? words[0] : text).split(u'-');
    const QStringList time = (hasTime ? words[1] : "0:0:0").split(u':');
    const auto field = [](const QStringList& fields, int index) {
        return leadingInteger(fields.value(index));
    };

    const Parts parts{field(date, 0), field(date, 1), field(date, 2),
                      field(time, 0), field(time, 1), field(time, 2)};
    Parts inCentury = parts;
    // Only `d` gets the century: for "24-01-05" it lies in 1924, while the `year` field stays 24.
    if (parts.year >= 0 && parts.year < 100)
        inCentury.year += 1900;

    const auto whole = [](double part) { return Value(part).toInt(); };
    // The fields keep what was written and only `d` rolls over: "2024-02-30" gives month 1 and day
    // 30, but a `d` of 1 March.
    return {whole(parts.year),   whole(parts.month - 1), whole(parts.day),    whole(parts.hour),
            whole(parts.minute), whole(parts.second),    inCentury.dateTime()};
}

bool isDST(const QDateTime& standardTime)
{
    const QDate date = standardTime.date();
    const int hour = standardTime.time().hour();
    // From 02:00 standard time, until 02:00 daylight time, which is 01:00 standard time.
    if (date.month() == 3) {
        // The second Sunday, 10 March in 2024.
        const int first = firstSunday(date) + 7;
        return date.day() > first || (date.day() == first && hour >= 2);
    }
    if (date.month() == 11) {
        const int last = firstSunday(date);
        return date.day() < last || (date.day() == last && hour < 1);
    }
    return date.month() > 3 && date.month() < 11;
}

QString convertDate(const QString& text, Shift direction, TimeZone zone)
{
    return pdate(dbDateTime, convertDateToSeconds(text, direction, zone));
}

double convertDateToSeconds(const QString& text, Shift direction, TimeZone zone)
{
    const TimeZone from = direction == Shift::FromServer ? TimeZone() : zone;
    const TimeZone to = direction == Shift::FromServer ? zone : TimeZone();
    // The text is read against the present of the clock that it is on, then moved. From the server
    // to a zone of -480 minutes with daylight time, 13:07 on 5 January 2024 is 19:07 UTC and so
    // 11:07.
    return moveReading(readOnClock(text, onUsersClock(now(), from)), from, to);
}

QDateTime onUsersClock(double moment, TimeZone zone)
{
    if (!(std::abs(moment) < 1e12))
        return {};
    const double whole = std::floor(moment);
    // The offset is looked up for the whole second but added to the full moment, which keeps the
    // fraction.
    return toDateTime(double(offsetAt(qint64(whole), zone)) + moment);
}

QDateTime asShownOnClock(const QDateTime& reading, TimeZone zone)
{
    // The same zone twice is not idle: going to the moment and back moves a skipped reading and
    // leaves others alone.
    return toDateTime(moveReading(secondsOf(reading), zone, zone));
}

QDateTime serverNow()
{
    return onUsersClock(now(), TimeZone());
}

QDateTime userNow(TimeZone zone)
{
    return onUsersClock(now(), zone);
}

QDate userToday(TimeZone zone)
{
    return userNow(zone).date();
}

double serverTimeToSeconds(const QString& text)
{
    const ParsedDate parsed = parseDate(text);
    // Built from the unrolled fields, so a day that does not exist, such as 30 February, is
    // refused here although `d` rolled it into March.
    const QDateTime reading(QDate(parsed.year, parsed.month + 1, parsed.day),
                            QTime(parsed.hour, parsed.min, parsed.sec), Qt::UTC);
    if (!parsed.d.isValid() || !reading.isValid())
        return notANumber;
    return double(momentOf(reading.toSecsSinceEpoch(), TimeZone()));
}

} // namespace qv
