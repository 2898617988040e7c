/*
 * Makes the expenses with their approvals, mileage and guests, a daily mileage log, and the
 * referrals with their outcomes. A record's day counts back from the seeder's today as its index
 * grows, and for expenses and referrals that day helps decide how far the record has got.
 * Accounts, contacts and events should be in the seeder beforehand: expenses link to all three and
 * referrals to the first two, and a link is left out where there is nothing to point at.
 */
#include "service/Options.h"
#include "service/sample/Seeder.h"

namespace qvservice {

namespace {

struct Spending {
    const char* category;
    const char* purpose;
    int lowCents;
    // Zero marks a purpose paid by the mile, whose amount comes from the miles instead.
    int highCents;
};

constexpr Spending spendings[] = {
    {"Meals", "Lunch with the discharge planning team", 3200, 9600},
    {"Mileage", "Account visits around the county", 0, 0},
    {"Parking", "Parking for a hospital visit", 400, 1400},
    {"Marketing Materials", "Brochures and screening cards", 2500, 14000},
    {"Meals", "Refreshments for an in-service", 1400, 4200},
};

constexpr int centsPerMile = 58;
constexpr int daysUntilApproval = 14;
// Has to match the id that the director gets in addUsers, where that user is the fourth one added.
constexpr Id directorId = 104;
// Shared by the daily log and the mileage expenses, so that both count back from the same reading.
constexpr int latestOdometer = 48'260;

// Expects zero or more. The extra 0 keeps two decimals: 1405 gives 14.05 and 1450 gives 14.50.
std::string dollars(int cents)
{
    return std::to_string(cents / 100) + (cents % 100 < 10 ? ".0" : ".") + std::to_string(cents % 100);
}

// Expects a day of zero or less. Only an expense at least 14 days old has a decision, dated seven
// days after it, so the decision is never in the future: day -14 is decided on day -7.
Row approval(const Seeder& seeder, int day, bool granted)
{
    if (-day < daysUntilApproval)
        return {{"approved", "N/A"}};
    return {{"approved", granted ? "Yes" : "No"},
            {"approved_by", std::to_string(directorId)},
            {"approved_on", seeder.dateTime(day + 7, std::chrono::hours(10))},
            {"reason_not_approved", granted ? "" : "The receipt is missing"}};
}

/// Ties an expense to the first lunch of the calendar, in both directions.
void linkToLunch(Seeder& seeder, const Row& expense)
{
    for (const Row& event : seeder.events) {
        if (event.at("category") != "Lunch")
            continue;
        seeder.store.update("events", idOf(event), {{"expenses_id", expense.at("id")}});
        seeder.store.update("expenses", idOf(expense), {{"events_id", event.at("id")}});
        return;
    }
}

void addGuests(Seeder& seeder, const Row& expense)
{
    const auto account = expense.find("contact_accounts_id");
    for (const Row& contact : seeder.contacts) {
        // An expense has no account only when the sample has none, and then the contacts lack the
        // field too. Testing for that first keeps at from throwing.
        if (account != expense.end() && contact.at("contact_accounts_id") == account->second)
            seeder.add("trans_contacts",
                       {{"expenses_id", expense.at("id")}, {"contacts_id", contact.at("id")}});
    }
}

void addExpense(Seeder& seeder, int index)
{
    const Spending& spending = nth(spendings, index);
    // The division cuts toward zero, so the days run 0, -1, -3, -4. Expense 10, on day -15, is the
    // first one old enough for a decision.
    const int day = -index * 3 / 2;
    const int miles = spending.highCents == 0 ? seeder.between(18, 74) : 0;
    // One side of the sum is zero: 40 miles give 2320 cents, and other purposes have no miles.
    // Drawing from 0 to 0 still uses up a random number.
    const int cents = miles * centsPerMile + seeder.between(spending.lowCents, spending.highCents);
    Row values = approval(seeder, day, index % 17 != 13);
    values.insert({{"date_of_expense", seeder.date(day)},
                   {"category", spending.category},
                   {"amount", dollars(cents)},
                   {"business_purpose", spending.purpose},
                   {"users_id", std::to_string(managerId)}});
    if (!seeder.accounts.empty())
        values["contact_accounts_id"] = nth(seeder.accounts, index + 1).at("id");

    const Row expense = seeder.add("expenses", values);
    // Eighty miles a day is the middle of the range that addMileage draws from, which keeps these
    // readings near the daily log. Day -1 ends at 48180.
    if (const int end = latestOdometer + 80 * day; miles > 0)
        seeder.add("expenses_mileage", {{"expenses_id", expense.at("id")},
                                        {"start", std::to_string(end - miles)},
                                        {"end", std::to_string(end)},
                                        {"miles", std::to_string(miles)}});
    if (expense.at("category") == "Meals")
        addGuests(seeder, expense);
    if (index == 0)
        linkToLunch(seeder, expense);
}

Row referralOutcome(Seeder& seeder, int index, int day)
{
    constexpr const char* reasons[] = {"Outside the service area", "Insurance not accepted",
                                       "Patient chose another agency"};
    const std::string decided = seeder.date(std::min(day + 1, 0));
    // Comes before the pending test, so referrals 2, 7 and 12 are turned down whatever their day.
    if (index % 5 == 2)
        return {{"referral_status", "Non-Admit"},
                {"reject_date", decided},
                {"reject_reason", seeder.oneOf(reasons)}};
    // Leaves 0, 3, 6 and 9 pending. Referral 15 is on day -10, too old to be open, and counts as
    // admitted.
    if (index % 3 == 0 && day > -7)
        return {{"referral_status", "Pending"}};
    return {{"referral_status", "Admit"}, {"soc_date", decided}};
}

} // namespace

void addExpenses(Seeder& seeder, int count)
{
    for (int index = 0; index < count; ++index)
        addExpense(seeder, index);
}

void addMileage(Seeder& seeder, int count)
{
    int odometer = latestOdometer;
    for (int index = 0; index < count; ++index) {
        const int day = -1 - index;
        const int ending = odometer;
        // The loop walks from yesterday into the past. The reading that begins this day ends the
        // day before it, so the log has no gaps.
        odometer -= seeder.between(40, 120);
        seeder.add("mileage", {{"date", seeder.date(day)},
                               {"beginning_mileage", std::to_string(odometer)},
                               {"ending_mileage", std::to_string(ending)},
                               {"last_modified_on", seeder.dateTime(day, std::chrono::hours(17))},
                               {"users_id", std::to_string(managerId)}});
    }
}

void addReferrals(Seeder& seeder, int count)
{
    constexpr const char* lines[] = {"Home Health", "Hospice", "Home Health", "Palliative Care"};
    constexpr int latestReference = 20'480;
    for (int index = 0; index < count; ++index) {
        const int day = -index * 2 / 3;
        Row values = referralOutcome(seeder, index, day);
        values.insert({{"reference", "R-" + std::to_string(latestReference - index)},
                       {"service_line", nth(lines, index)},
                       {"date_entered", seeder.date(day)},
                       {"users_id", std::to_string(index % 6 == 5 ? liaisonId : managerId)}});
        if (!seeder.contacts.empty()) {
            const Row& referrer = nth(seeder.contacts, index * 3);
            values["contacts_id"] = referrer.at("id");
            // Contacts carry this field only when there were accounts to employ them.
            if (!seeder.accounts.empty())
                values["contact_accounts_id"] = referrer.at("contact_accounts_id");
        }
        seeder.add("referrals", values);
    }
}

} // namespace qvservice
