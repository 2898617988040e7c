#pragma once

#include <QDateTime>
#include <QString>

namespace qv {

/// Writes a time by format letters, by its own date and time of day whatever its zone; any other character is
/// copied.
///
///     d 05    j 5    D Fri    l Friday    w 0-6 and N 1-7, from Sunday    t days in the month
///     m 01    n 1    M Jan    P Jan.      F January    Y 2024    y 24
///     H 09    G 9    h 01     g 1         i minutes    s seconds    a pm    A PM
class DateFormat {
public:
    /// Only the first occurrence of each letter is replaced.
    static QString format(const QString& format, const QDateTime& time);
    static bool isLeapYear(int year);
    /// `month` from 1.
    static int getDaysInMonth(int month, int year);
    /// "January" for 1.
    static QString monthName(int month);
    /// "Sunday" for 0.
    static QString weekdayName(int weekday);
};

} // namespace qv
