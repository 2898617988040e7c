/*
 * Turns a date and time into text by walking a format string once and replacing its letters
 * through valueOf. Names come from the C locale, so the text is English whatever language the
 * system uses. Nothing is kept between calls.
 */
#include "support/DateFormat.h"

#include <QLocale>

#include <optional>

namespace qv {
namespace {

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

// No value means that the letter is no format letter and is to be copied. An empty string is
// different: S, z and W are recognised but vanish from the text.
std::optional<QString> valueOf(QChar letter, QDate date, QTime time)
{
    const int weekday = date.dayOfWeek() % 7;
    // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1
    // = 1.
    const int hour12 = (time.hour() + 11) % 12 + 1;
    switch (letter.unicode()) {
    case 'd': return twoDigits(date.day());
    case 'D': return DateFormat::weekdayName(weekday).left(3);
    case 'j': return QString::number(date.day());
    case 'l': return DateFormat::weekdayName(weekday);
    case 'N': return QString::number(weekday + 1);
    case 'w': return QString::number(weekday);
    case 'S':
    case 'z':
    case 'W': return QString();
    case 'F': return DateFormat::monthName(date.month());
    case 'm': return twoDigits(date.month());
    case 'M': return DateFormat::monthName(date.month()).left(3);
    case 'P': return DateFormat::monthName(date.month()).left(3) + (date.month() == 5 ? "" : ".");
    case 'n': return QString::number(date.month());
    case 't': return QString::number(DateFormat::getDaysInMonth(date.month(), date.year()));
    case 'L': return QString::number(DateFormat::isLeapYear(date.year()));
    case 'Y': return QString::number(date.year());
    case 'y': return QString::number(date.year()).mid(2);
    case 'a': return time.hour() < 12 ? "am" : "pm";
    case 'A': return time.hour() < 12 ? "AM" : "PM";
    case 'g': return QString::number(hour12);
    case 'G': return QString::number(time.hour());
    case 'h': return twoDigits(hour12);
    case 'H': return twoDigits(time.hour());
    case 'i': return twoDigits(time.minute());
    case 's': return twoDigits(time.second());
    default: return std::nullopt;
    }
}

} // namespace

QString DateFormat::format(const QString& format, const QDateTime& time)
{
    QString out;
    for (qsizetype position = 0; position < format.size(); ++position) {
        const QChar letter = format[position];
        // A repeated letter stays as it is: "m/d/m" on 5 January gives "01/05/m". Inserted text is
        // not scanned again, so the "a" of "Jan" is not taken for a format letter.
        const bool isFirst = format.indexOf(letter) == position;
        out += isFirst ? valueOf(letter, time.date(), time.time()).value_or(letter) : letter;
    }
    return out;
}

bool DateFormat::isLeapYear(int year)
{
    return QDate::isLeapYear(year);
}

int DateFormat::getDaysInMonth(int month, int year)
{
    // A month outside 1 to 12 makes the date invalid, and the result is 0.
    return QDate(year, month, 1).daysInMonth();
}

QString DateFormat::monthName(int month)
{
    return QLocale::c().monthName(month);
}

QString DateFormat::weekdayName(int weekday)
{
    // Qt counts Monday as 1 and Sunday as 7, so 0 has to be mapped.
    return QLocale::c().dayName(weekday == 0 ? 7 : weekday);
}

} // namespace qv
