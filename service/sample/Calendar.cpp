#include "service/Digest.h"
#include "service/Options.h"
#include "service/sample/Seeder.h"

#include <utility>

namespace qvservice {

using namespace std::chrono;

namespace {

struct Visit {
    const char* category;
    const char* subject;
    const char* location;
    const char* purpose;
    const char* outcome;
    const char* topic = "";
};

constexpr Visit visits[] = {
    {"In-Service", "Fall prevention in-service", "Conference Room B",
     "Train the nursing staff on fall risks at home, and leave screening cards.",
     "Twelve attended. Send the slides and the sign-in sheet.", "Fall Prevention"},
    {"Lunch", "Lunch with discharge team", "Cafeteria",
     "Thank the team and hear where hand-offs to home care are slow.",
     "Weekend admissions are the sore point. Share our on-call number."},
    {"Sales Call", "Introduce wound care program", "Front office",
     "Present the wound care program and agree on a first referral.",
     "Asked for healing rates. Bring the outcomes report next time."},
    {"Meeting", "Quarterly outcomes review", "Administration",
     "Go through readmission figures and set goals for next quarter.",
     "Readmissions are down. Draft a preferred provider agreement."},
    {"Phone Call", "Follow up on open referrals", "", "Collect the missing orders for this week's referrals.",
     "Orders are signed and on their way by fax."},
    {"In-Service", "Hospice eligibility in-service", "Staff lounge",
     "Explain when to raise hospice with a family, with case examples.",
     "Good discussion. Repeat it for the night shift.", "Hospice Eligibility"},
    {"Sales Call", "Drop off brochures", "Main lobby", "Restock brochures and meet the new case manager.",
     "Left fifty brochures. Check back in a month."},
};

constexpr minutes slots[] = {9h, 11h + 45min, 14h + 30min};
constexpr int mostSeriesEvents = 8;
constexpr size_t mostDays = 500;

/// Today, then the working days around it, nearest first.
std::vector<int> visitDays(sys_days today)
{
    std::vector<int> offsets{0};
    for (int distance = 1; offsets.size() < mostDays; ++distance) {
        for (const int day : {-distance, distance}) {
            if (weekday(today + days(day)).iso_encoding() <= Friday.iso_encoding())
                offsets.push_back(day);
        }
    }
    return offsets;
}

Row event(const Seeder& seeder, const Visit& visit, int day, minutes time, minutes length)
{
    const bool done = day < 0;
    const std::string end = seeder.dateTime(day, time + length);
    return {{"category", visit.category},
            {"subject", visit.subject},
            {"location", visit.location},
            {"notes", visit.purpose},
            {"in_service_type", visit.topic},
            {"start", seeder.dateTime(day, time)},
            {"end", end},
            {"all_day", "No"},
            {"importance", "Normal"},
            {"show_time_as", "Busy"},
            {"notify", "No"},
            {"complete", done ? "Yes" : "No"},
            {"complete_date", done ? end : ""},
            {"next_action_step", done ? visit.outcome : ""},
            {"users_id", std::to_string(managerId)}};
}

void invite(Seeder& seeder, const Row& event, const std::string& column, const std::string& id)
{
    const std::string& invited = event.at("added_date");
    seeder.add("events_attendees", {{"events_id", event.at("id")},
                                    {column, id},
                                    {"accepted", "Accepted"},
                                    {"invited_date", invited},
                                    {"answer_date", invited}});
}

void linkAddress(Seeder& seeder, const Row& event, const Row& account)
{
    Row address{{"added_by", std::to_string(managerId)}};
    std::string joined;
    for (const char* name : {"address_1", "address_2", "city", "state", "zip"})
        joined += (address[name] = account.at(name)) + "|";
    address["hash"] = md5(joined); // The last part, `zip4`, is empty.
    const std::vector<Row> known = seeder.store.rows("address", {{"hash", address["hash"]}});
    const Row stored = known.empty() ? seeder.add("address", address) : known.front();
    seeder.add("object_address", {{"object_id", event.at("id")}, {"address_id", stored.at("id")}});
}

void addDetails(Seeder& seeder, const Row& event, size_t index, int day)
{
    if (event.at("users_id") != std::to_string(managerId))
        invite(seeder, event, "users_id", std::to_string(managerId));
    if (index % 4 == 0)
        seeder.add("events_action_steps", {{"events_id", event.at("id")},
                                           {"category", "Phone Call"},
                                           {"date", seeder.dateTime(std::min(day, 0) - 21, 10h)},
                                           {"notes", "Agreed on the date and on who should attend."}});
    if (seeder.accounts.empty())
        return;
    // An account's contacts lie one round of the accounts apart.
    const size_t accounts = seeder.accounts.size();
    for (const size_t at : {index % accounts, index % accounts + accounts}) {
        if (at < seeder.contacts.size())
            invite(seeder, event, "contacts_id", seeder.contacts[at].at("id"));
    }
    if (!event.at("location").empty())
        linkAddress(seeder, event, nth(seeder.accounts, index));
}

/// Every Monday; half of them lie in the past.
void addWeeklySeries(Seeder& seeder, int count)
{
    constexpr Visit huddle{"Meeting", "Weekly liaison huddle", "Larkfield office",
                           "Review last week's referrals and plan this week's visits.",
                           "Call every account that has not referred for a month."};
    constexpr minutes time = 8h;
    const int nextMonday = 1 + static_cast<int>((Monday - weekday(seeder.today + days(1))).count());
    const int first = nextMonday - 7 * (count / 2);
    const Row series = seeder.add("events_series", {{"type", "Weekly"},
                                                    {"every", "1"},
                                                    {"on_days", "Monday"},
                                                    {"start", seeder.dateTime(first, time)},
                                                    {"end", seeder.date(first + 7 * count - 1)},
                                                    {"notify", "No"}});
    for (int week = 0; week < count; ++week) {
        Row values = event(seeder, huddle, first + 7 * week, time, 30min);
        values["events_series_id"] = series.at("id");
        invite(seeder, seeder.add("events", values), "users_id", std::to_string(liaisonId));
    }
}

void addConference(Seeder& seeder)
{
    constexpr Visit conference{"Conference", "State home care conference", "Convention center",
                               "Staff our booth and meet hospital case managers.", ""};
    constexpr int day = 10;
    Row values = event(seeder, conference, day, 0h, 0h);
    values["all_day"] = "Yes";
    values["end"] = seeder.date(day + 1) + " 23:59:59";
    values["show_time_as"] = "Out of Office";
    seeder.add("events", values);
}

} // namespace

void addEvents(Seeder& seeder, int count)
{
    const int inSeries = std::min(mostSeriesEvents, count / 3);
    const int special = inSeries > 1 ? inSeries + 1 : 0;
    const std::vector<int> offsets = visitDays(seeder.today);
    for (size_t index = 0; std::cmp_less(index, count - special); ++index) {
        const int day = nth(offsets, index / std::size(slots));
        Row values = event(seeder, nth(visits, index), day, nth(slots, index), 1h);
        if (index % 10 == 6)
            values["users_id"] = std::to_string(liaisonId);
        if (!seeder.accounts.empty())
            values["contact_accounts_id"] = nth(seeder.accounts, index).at("id");
        const Row stored = seeder.add("events", std::move(values));
        if (index < Seeder::detailed) {
            addDetails(seeder, stored, index, day);
            seeder.events.push_back(stored);
        }
    }
    if (special > 0) {
        addWeeklySeries(seeder, inSeries);
        addConference(seeder);
    }
}

} // namespace qvservice
