/*
 * Stores the sample's records and supplies their random numbers and their dates, which count in
 * days from the seeder's today.
 */
#include "service/sample/Seeder.h"

#include "service/Options.h"

namespace qvservice {

Row Seeder::add(const std::string& table, Row values, Reach reach)
{
    const int age = between(5, 700);
    const std::chrono::minutes time(between(8 * 60, 17 * 60));
    // emplace keeps a value that the caller has set, as addMileage does. Otherwise an age of 5 to
    // 700 days puts the last change 1 to 175 days back, after the adding.
    values.emplace("added_date", dateTime(-age, time));
    values.emplace("last_modified_on", dateTime(-age / 4, time));
    values.emplace("last_modified_by", std::to_string(managerId));
    // Callers read this id from the returned row to link other records to it.
    values["id"] = std::to_string(store.insert(table, values, reach));
    return values;
}

// Both ends are included, and high must not be below low.
int Seeder::between(int low, int high)
{
    // The standard distributions differ between libraries.
    return low + static_cast<int>(_random() % static_cast<unsigned>(high - low + 1));
}

std::string Seeder::date(int day) const
{
    return dateText(today + std::chrono::days(day));
}

std::string Seeder::dateTime(int day, std::chrono::minutes time) const
{
    return dateTimeText(today + std::chrono::days(day) + time);
}

Id idOf(const Row& record)
{
    return std::stoll(record.at("id"));
}

} // namespace qvservice
