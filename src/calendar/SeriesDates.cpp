/*
 * Works out the days of a recurring series from its pattern. `getSeriesDates` reads the end once
 * and passes a `Series` to the function for the pattern's type, which appends dates in ascending
 * order. Each function asks `reaches` before it goes on, so the end and the limit on the number of
 * dates are kept in one place. The ordinal forms of the monthly and yearly patterns get their day
 * from `_getMonthRODate`.
 */
#include "calendar/SeriesDates.h"

#include "support/Days.h"

#include <QSet>

namespace qv {
namespace {

/// The weekday of that name, or -1.
int dayOffsets(const QString& name)
{
    for (int weekday = 0; weekday < 7; ++weekday) {
        if (DateFormat::weekdayName(weekday) == name)
            return weekday;
    }
    return -1;
}

/// The dates found so far, and the bounds they must keep.
struct Series {
    const SeriesConfig& config;
    QDateTime start;
    /// Invalid when there is none.
    QDateTime end;
    QList<QDate> dates;

    /// Whether one more date may be taken, on `day` at `time`.
    bool reaches(QDate day, QTime time = QTime(0, 0)) const
    {
        // Pairs compare the day first and then the time. With an end of 10 May 09:00, an event on
        // 10 May at 09:00 is still allowed and one at 09:30 is not.
        const bool endAllows = !end.isValid() || std::pair(day, time) <= std::pair(end.date(), end.time());
        return endAllows && day.isValid() && day.year() <= 9999 && dates.size() < roLimit;
    }

    // At least 1, as a step of 0 would keep a loop on the same day.
    int interval() const { return std::max(config.every, 1); }
};

void _getSeriesDatesDaily(Series& series)
{
    const bool weekdaysOnly = series.config.every == 0;
    QDate day = series.start.date();
    if (!weekdaysOnly) {
        // Counted from the start, which is therefore taken even when it lies after the end.
        series.dates.append(day);
        day = day.addDays(series.interval());
    }
    for (; series.reaches(day, series.start.time()); day = day.addDays(series.interval())) {
        // Qt counts Monday as 1 and Sunday as 7, so this leaves out the weekend.
        if (!weekdaysOnly || day.dayOfWeek() <= Qt::Friday)
            series.dates.append(day);
    }
}

void _getSeriesDatesWeekly(Series& series)
{
    QSet<int> chosen;
    for (const QString& name : series.config.on_days.split(u','))
        chosen.insert(dayOffsets(name));
    // Names that are no weekday have all become -1 and are dropped together. With nothing left no
    // day could match, and a series without an end would be searched up to the year 9999.
    chosen.remove(-1);
    if (chosen.isEmpty())
        return;

    const QDate first = series.start.date();
    const bool skipsWeeks = series.interval() > 1;
    // When weeks are skipped, the first day is looked at even if it lies after the end. The body
    // moves `day` on.
    for (QDate day = first; (skipsWeeks && day == first) || series.reaches(day, series.start.time());) {
        if (chosen.contains(weekdayOf(day)))
            series.dates.append(day);
        // Weeks run from Sunday to Saturday, and the jump comes after Saturday. With an interval
        // of 2, Saturday 4 May 2024 is followed by Sunday 12 May, 8 days later.
        const bool endsWeek = day.dayOfWeek() == Qt::Saturday;
        day = day.addDays(endsWeek ? 1 + 7 * (series.interval() - 1) : 1);
    }
}

void _getSeriesDatesMonthly(Series& series)
{
    const SeriesConfig& config = series.config;
    // Stepping from the first of a month keeps the steps even; from the 31st, a shorter month
    // would pull the day back.
    const QDate firstMonth = firstOfMonth(series.start.date());
    for (QDate month = firstMonth; series.reaches(month); month = month.addMonths(series.interval())) {
        // A day that the month lacks becomes its last one: 31 gives 30 April.
        const QDate day = config.on_day > 0 ? month.addDays(std::min(config.on_day, month.daysInMonth()) - 1)
                                            : _getMonthRODate(month, config.on_type, config.on_days);
        // After its first month the day form runs through the whole month of its end.
        const bool endsByMonth = config.on_day > 0 && month != firstMonth;
        // With day 20, a start of 1 April and an end of 10 May, 20 May is still taken, because
        // only 1 May was tested against the end. The ordinal form stops here instead, also when
        // its day is invalid.
        if (!endsByMonth && !series.reaches(day))
            return;
        if (day >= series.start.date())
            series.dates.append(day);
    }
}

void _getSeriesDatesYearly(Series& series)
{
    const SeriesConfig& config = series.config;
    const int firstYear = series.start.date().year();
    // The first year is tried even from `maxYear` on. The step is one year, whatever `every`
    // holds.
    for (int year = firstYear; year == firstYear || year < maxYear; ++year) {
        const QDate month(year, config.on_month, 1);
        // 29 February rolls over to 1 March.
        const QDate day = config.on_day > 0 ? month.addDays(config.on_day - 1)
                                            : _getMonthRODate(month, config.on_type, config.on_days);
        // The first year's date must lie before the end; a later one may fall on it.
        if (!series.reaches(day, year == firstYear ? QTime(0, 0, 1) : QTime(0, 0)))
            return;
        if (day >= series.start.date())
            series.dates.append(day);
    }
}

} // namespace

QList<QDate> getSeriesDates(const SeriesConfig& config, const QDateTime& start)
{
    if (!start.isValid())
        return {};
    // An empty end becomes an invalid `QDateTime`, which `reaches` takes as no end.
    Series series{config, start,
                  config.end.isEmpty() ? QDateTime() : toDateTime(strtotime(config.end, start))};
    switch (config.type) {
    case SeriesConfig::Type::Daily: _getSeriesDatesDaily(series); break;
    case SeriesConfig::Type::Weekly: _getSeriesDatesWeekly(series); break;
    case SeriesConfig::Type::Monthly: _getSeriesDatesMonthly(series); break;
    case SeriesConfig::Type::Yearly: _getSeriesDatesYearly(series); break;
    case SeriesConfig::Type::None: break;
    }
    return series.dates;
}

QDate _getMonthRODate(QDate month, const QString& onType, const QString& onDays)
{
    const QDate first = firstOfMonth(month);
    const bool anyDay = onDays == u"day";
    // A name that is no weekday counts as weekday 0.
    const int weekday = std::max(dayOffsets(onDays), 0);
    if (onType == u"last") {
        const QDate last = first.addDays(first.daysInMonth() - 1);
        // Goes back from the month's end to the weekday. 31 May 2024 is a Friday, 4 days after a
        // Monday, so the last Monday is the 27th.
        return anyDay ? last : last.addDays(-((weekdayOf(last) - weekday + 7) % 7));
    }

    // Only the first character counts, so "2nd" gives 2. A text that does not start with a digit
    // gives 0 and so no date.
    const int ordinal = onType.left(1).toInt();
    if (ordinal == 0)
        return {};
    // Goes to the first such weekday, then on by whole weeks. 1 May 2024 is a Wednesday, so the
    // 2nd Tuesday is 6 + 7 days later, on the 14th.
    return first.addDays(anyDay ? ordinal - 1 : (weekday - weekdayOf(first) + 7) % 7 + 7 * (ordinal - 1));
}

} // namespace qv
