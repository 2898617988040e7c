#pragma once

#include "service/Store.h"

#include <random>

namespace qvservice {

/// What the makers of sample records share. The same calls always give the same records.
class Seeder {
public:
    /// Only so many accounts, contacts and events are tied into the rest of the sample (attendees,
    /// addresses, referrals), however many there are.
    static constexpr size_t detailed = 600;

    Seeder(Store& target, std::chrono::sys_days day) : store(target), today(day) {}

    /// Stores a record that was entered some months ago, and returns it with its `id`.
    Row add(const std::string& table, Row values, Reach reach = Reach::Download);

    /// From `low` to `high`, both included.
    int between(int low, int high);
    template <typename List>
    const auto& oneOf(const List& list)
    {
        return std::data(list)[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    /// Days count from today.
    std::string date(int day) const;
    std::string dateTime(int day, std::chrono::minutes time) const;

    Store& store;
    const std::chrono::sys_days today;

    // Every account, and the first `detailed` contacts and events.
    std::vector<Row> accounts;
    std::vector<Row> contacts;
    std::vector<Row> events;

private:
    std::minstd_rand _random;
};

/// The item at `index`, going round the list.
template <typename List>
const auto& nth(const List& list, size_t index)
{
    return std::data(list)[index % std::size(list)];
}

Id idOf(const Row& record);

// The makers, in the order in which their records build on each other.
void addListViewsAndQuickNotes(Seeder& seeder);
void addAccounts(Seeder& seeder, int count);
void addContacts(Seeder& seeder, int count);
void addEvents(Seeder& seeder, int count);
void addExpenses(Seeder& seeder, int count);
void addMileage(Seeder& seeder, int count);
void addReferrals(Seeder& seeder, int count);

} // namespace qvservice
