#pragma once

#include "support/Dates.h"

/// Whole days, for which neither the time nor the zone matters.

namespace qv {

/// The form in which the user reads a day.
inline constexpr char shownDay[] = "n/j/Y";

/// The day that `strtotime` reads from `text`, counting an offset such as "+1 day" from `today`; `today` when
/// it reads none. Pass the user's today: the device's may be another.
inline QDate readDay(const QString& text, QDate today)
{
    const QDate day = toDateTime(strtotime(text, QDateTime(today, QTime(0, 0), Qt::UTC))).date();
    return day.isValid() ? day : today;
}

inline QDate firstOfMonth(QDate day)
{
    return day.addDays(1 - day.day());
}

inline QDate lastOfMonth(QDate day)
{
    return day.addDays(day.daysInMonth() - day.day());
}

/// From 0 for Sunday.
inline int weekdayOf(QDate day)
{
    return day.dayOfWeek() % 7;
}

} // namespace qv
