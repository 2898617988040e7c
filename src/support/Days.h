#pragma once

#include "support/Dates.h"

/// Whole days, for which neither the time nor the zone matters.

namespace qv {

/// The form in which the user reads a day.
inline constexpr char shownDay[] = "n/j/Y";

/// The day that `strtotime` reads from `text`; today when it reads none.
inline QDate readDay(const QString& text)
{
    const QDate day = toDateTime(strtotime(text)).date();
    return day.isValid() ? day : today();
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
