/*
 * Turns the service's seconds into US Central date texts and days, and reads such texts back.
 * Going out subtracts the lag behind UTC and reading in adds it, both by one lag rule. In between,
 * a wall-clock reading is held as if it were UTC.
 */
#include "service/Clock.h"

#include <ctime>

namespace qvservice {

using namespace std::chrono;

namespace {

constexpr char dateTimeFormat[] = "%Y-%m-%d %H:%M:%S";
constexpr hours standardLag{6};
constexpr hours daylightLag{5};

hours lagBehindUtc(sys_seconds moment)
{
    const year thisYear = year_month_day(floor<days>(moment)).year();
    // Both changes come at 2:00 on the clock in force just before, so in UTC daylight time begins
    // at 08:00 and ends at 07:00.
    const auto begins = sys_days(thisYear / March / Sunday[2]) + 2h + standardLag;
    const auto ends = sys_days(thisYear / November / Sunday[1]) + 2h + daylightLag;
    return moment >= begins && moment < ends ? daylightLag : standardLag;
}

} // namespace

std::int64_t Clock::now() const
{
    return _stoppedAt.value_or(std::time(nullptr));
}

std::string Clock::date(std::int64_t later) const
{
    const sys_seconds moment{seconds(now() + later)};
    return dateTimeText(moment - lagBehindUtc(moment));
}

sys_days Clock::day() const
{
    const sys_seconds moment{seconds(now())};
    return floor<days>(moment - lagBehindUtc(moment));
}

std::int64_t Clock::secondsOf(const std::string& date)
{
    std::tm fields{};
    if (!strptime(date.c_str(), dateTimeFormat, &fields))
        return 0;
    const sys_seconds reading{seconds(timegm(&fields))};
    // The probe with the daylight lag settles the doubtful hour: 01:30 on the autumn day is probed
    // at 06:30 UTC, before the end at 07:00, and so takes five hours.
    return (reading + lagBehindUtc(reading + daylightLag)).time_since_epoch().count();
}

std::string dateTimeText(sys_seconds reading)
{
    const std::time_t count = reading.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&count, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, dateTimeFormat, &fields)};
}

std::string dateText(sys_days day)
{
    const std::string text = dateTimeText(day);
    return text.substr(0, text.find(' '));
}

} // namespace qvservice
