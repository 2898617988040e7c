#pragma once

#include "calendar/SeriesConfig.h"

#include <QDateTime>

namespace qv {

/// The most dates that a series has.
inline constexpr int roLimit = 100;
/// The first year that a yearly series no longer reaches.
inline constexpr int maxYear = 2035;

/// The days on which the series' events fall, in order. `start` is its first day and its time of day, in the
/// user's zone. Empty for a pattern that names no day. An end that cannot be read is the first day.
QList<QDate> getSeriesDates(const SeriesConfig& config, const QDateTime& start);

/// The "1st" to "4th" or "last" weekday, or "day", of the month that `month` lies in; invalid for another
/// `onType`.
QDate _getMonthRODate(QDate month, const QString& onType, const QString& onDays);

} // namespace qv
