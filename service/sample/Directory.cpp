/*
 * Makes the sample's accounts and contacts. A record's index picks most values from the tables
 * below through nth, and the seeder's random numbers supply the rest. addAccounts stores the
 * accounts and keeps them all in the seeder. addContacts has to run after it, since it takes each
 * contact's employer from that list, copies the employer's owner and address, and writes a few
 * contacts back into their accounts as referrers.
 */
#include "service/Options.h"
#include "service/sample/Seeder.h"

#include <utility>

namespace qvservice {

namespace {

// The lists of names have prime lengths, so that pairs from two of them repeat late.

constexpr const char* places[] = {
    "Lakeview",      "Cedar Hollow", "Northgate",   "Willow Creek",  "St. Brendan's", "Prairie Ridge",
    "Birchwood",     "Maple Grove",  "Stonebridge", "Harbor Light",  "Fox Meadow",    "Riverbend",
    "Oak Terrace",   "Summit Park",  "Aspen Court", "Glenhaven",     "Bluestem",      "Eastbrook",
    "Heron Bay",     "Juniper Hill", "Kettle Lake", "Linden Square", "Millpond",      "Orchard Lane",
    "Pinecrest",     "Redwing",      "Sandhill",    "Tamarack",      "Union Corners", "Valley Forge",
    "Westfield",     "Amber Fields", "Clearwater",  "Deerpath",      "Elm Street",    "Fairhaven",
    "Granite Bluff", "Hawthorne",    "Ironwood",    "Meadowlark",    "Silver Spring"};

// 59 first names and 83 last names give 4897 different pairs before one repeats. That holds only
// while the two lengths share no factor, so adding a name to either list can shorten the run.
constexpr const char* firstNames[] = {
    "Alice", "Benjamin", "Carmen", "David",  "Elena",  "Farid",  "Grace", "Henry",   "Imani",   "Jonah",
    "Karen", "Luis",     "Mei",    "Nathan", "Olivia", "Peter",  "Rosa",  "Samuel",  "Tessa",   "Victor",
    "Wendy", "Aaron",    "Bianca", "Colin",  "Deepa",  "Ethan",  "Fiona", "Gabriel", "Hannah",  "Isaac",
    "Julia", "Kenji",    "Laura",  "Miguel", "Nora",   "Omar",   "Paula", "Ravi",    "Sofia",   "Thomas",
    "Uma",   "Walter",   "Yvonne", "Andre",  "Beth",   "Curtis", "Diane", "Emil",    "Frances", "Glenn",
    "Holly", "Ivan",     "Joanne", "Keith",  "Leah",   "Martin", "Naomi", "Owen",    "Renée"};

constexpr const char* lastNames[] = {
    "Hartman",   "Okafor",    "Delgado",  "Lindqvist", "O'Connell", "Rahimi",    "Nakamura",  "Abbott",
    "Whitaker",  "Kowalski",  "Brennan",  "Castillo",  "Chen",      "Fairbanks", "Gustafson", "Iverson",
    "Jimenez",   "Mbeki",     "Novak",    "Patel",     "Quinlan",   "Rasmussen", "Sandoval",  "Thao",
    "Underwood", "Vogel",     "Wojcik",   "Adeyemi",   "Bergstrom", "Caldwell",  "Dawson",    "Engel",
    "Fischer",   "Garza",     "Holloway", "Ibarra",    "Jensen",    "Kaplan",    "Larkin",    "McAllister",
    "Nguyen",    "Olsen",     "Prescott", "Reyes",     "Schroeder", "Tanaka",    "Vasquez",   "Weller",
    "Yang",      "Zimmerman", "Alvarez",  "Bauer",     "Carver",    "Donnelly",  "Ellison",   "Foster",
    "Greer",     "Hoffman",   "Ingram",   "Joshi",     "Keller",    "Lombardi",  "Meyer",     "Nielsen",
    "Ortega",    "Pruitt",    "Romero",   "Sutton",    "Trujillo",  "Voss",      "Walsh",     "Archer",
    "Boyd",      "Conway",    "Dietrich", "Emerson",   "Flores",    "Gallagher", "Hayes",     "Kim",
    "Lund",      "Moreau",    "Sinclair"};

constexpr const char* streets[] = {"Park St",      "Monroe St",     "Highland Ave",   "Lake Shore Dr",
                                   "Commerce Way", "Mill Rd",       "University Ave", "Prairie Ln",
                                   "Main St",      "Fairview Blvd", "Orchard Dr"};

struct Town {
    const char* name;
    const char* zip;
};
constexpr Town towns[] = {{"Madison", "53703"},  {"Middleton", "53562"}, {"Sun Prairie", "53590"},
                          {"Madison", "53711"},  {"Verona", "53593"},    {"Stoughton", "53589"},
                          {"Fitchburg", "53711"}};

struct Facility {
    const char* name;
    const char* type;
    // Zero for a place without beds, which also gets a suite number and no telephone2.
    int beds;
};
/// The two after a medical center belong to it.
constexpr Facility facilities[] = {{"Medical Center", "Hospital", 240},
                                   {"Cardiology", "Physician Practice", 0},
                                   {"Family Clinic", "Clinic", 0},
                                   {"Care Center", "Skilled Nursing", 90},
                                   {"Senior Living", "Assisted Living", 60},
                                   {"Rehabilitation", "Rehabilitation", 40},
                                   {"Internal Medicine", "Physician Practice", 0},
                                   {"Hospital", "Hospital", 120},
                                   {"Orthopedics", "Physician Practice", 0},
                                   {"Memory Care", "Assisted Living", 30}};

struct Role {
    const char* title;
    const char* type;
};
constexpr Role roles[] = {{"Medical Director", "Physician"},  {"Discharge Planner", "Case Manager"},
                          {"Director of Nursing", "Nurse"},   {"Attending Physician", "Physician"},
                          {"Social Worker", "Social Worker"}, {"Office Manager", "Administrator"},
                          {"Nurse Practitioner", "Nurse"}};

constexpr const char* ratings[] = {"Key", "Growing", "Prospect"};
constexpr const char* serviceLines[] = {"Home Health", "Home Health,Hospice", "Hospice,Palliative Care",
                                        "Home Health,Private Duty"};
constexpr const char* accountNotes[] = {"Sign in at the front desk and ask for a visitor badge.",
                                        "Discharge meetings are on Tuesday mornings.",
                                        "Reviews its preferred providers every spring.", ""};
constexpr const char* channels[] = {"Phone", "Email", "In Person"};
constexpr const char* bestDays[] = {"Monday,Wednesday", "Tuesday,Thursday", "Friday", "Wednesday"};
constexpr const char* contactNotes[] = {"Wants a call on the day a patient is admitted.",
                                        "Interested in the wound care program.",
                                        "Best reached before morning rounds.", "", ""};

/// The accounts that name a primary referrer, and so point at a record that is downloaded later.
constexpr size_t withReferrer = 12;

// The upper bound stays clear of 0199, the number that addRecordsOnRequest gives its account. Only
// 99 numbers can be drawn, so records may share one.
std::string phone(Seeder& seeder)
{
    return "(608) 555-0" + std::to_string(seeder.between(100, 198));
}

std::string npi(Seeder& seeder)
{
    return "1" + std::to_string(seeder.between(100'000'000, 999'999'999));
}

// Keeps the letters alone, in lower case: "St. Brendan's" becomes "stbrendans". The cast for
// isalpha is needed because a negative char, as in UTF-8 text, would be undefined there.
std::string mailName(const std::string& name)
{
    std::string letters;
    for (const char character : name) {
        if (std::isalpha(static_cast<unsigned char>(character)))
            letters += static_cast<char>(std::tolower(character));
    }
    return letters;
}

Row account(Seeder& seeder, size_t index)
{
    const Facility& facility = nth(facilities, index);
    const Town& town = nth(towns, index);
    // Place and facility meet again after 41 * 10 = 410 accounts, as 41 and 10 share no factor.
    // The name then takes a number: index 0 is Lakeview Medical Center and index 410 is Lakeview
    // Medical Center 2.
    const size_t round = index / (std::size(places) * std::size(facilities));
    const std::string place = nth(places, index);
    // Three accounts in four are the manager's. The fourth alternates between two colleagues:
    // index 3 goes to liaisonId, 7 to liaisonId + 1 and 11 to liaisonId again.
    const Id owner = index % 4 == 3 ? liaisonId + static_cast<Id>(index / 4 % 2) : managerId;
    // A braced list is evaluated from left to right, so the random draws follow the order of the
    // fields, and adding or moving a draw changes the values after it. The beds range from 70 to
    // 140 percent of the facility's figure: 240 gives 168 to 336, and 0 stays 0. Multiplying
    // before dividing matters, since whole numbers would turn 7 / 10 into 0.
    return {{"name", place + " " + facility.name + (round > 0 ? " " + std::to_string(round + 1) : "")},
            {"account_type", facility.type},
            {"users_id", std::to_string(owner)},
            {"phone_1", phone(seeder)},
            {"phone_2", index % 2 == 0 ? phone(seeder) : ""},
            {"telephone2", facility.beds > 0 ? phone(seeder) : ""},
            {"fax", phone(seeder)},
            {"email", "intake@" + mailName(place) + ".example"},
            {"address_1", std::to_string(seeder.between(100, 4999)) + " " + nth(streets, index)},
            {"address_2", facility.beds > 0 ? "" : "Suite " + std::to_string(seeder.between(10, 45) * 10)},
            {"city", town.name},
            {"state", "WI"},
            {"zip", town.zip},
            {"npi", npi(seeder)},
            {"rating", nth(ratings, index)},
            {"beds", std::to_string(facility.beds * seeder.between(7, 14) / 10)},
            {"service_lines", seeder.oneOf(serviceLines)},
            {"annual_revenue", std::to_string(seeder.between(40, 900) * 500)},
            {"notes", nth(accountNotes, index)}};
}

Row contact(Seeder& seeder, size_t index)
{
    const std::string first = nth(firstNames, index);
    const std::string last = nth(lastNames, index);
    const Role& role = nth(roles, index);
    // Owner and mail domain last only when the sample has no accounts; otherwise employ replaces
    // them. The test for the npi needs a std::string on one side, because == on two char pointers
    // would compare addresses.
    return {{"first_name", first},
            {"last_name", last},
            {"title", role.title},
            {"contact_type", role.type},
            {"users_id", std::to_string(managerId)},
            {"work", phone(seeder)},
            {"mobile", index % 5 == 4 ? "" : phone(seeder)},
            {"email", mailName(first.front() + last) + "@mail.example"},
            {"preferred_contact", seeder.oneOf(channels)},
            {"npi", role.type == std::string("Physician") ? npi(seeder) : ""},
            {"best_days", seeder.oneOf(bestDays)},
            {"birthday", index % 3 == 0 ? seeder.date(-seeder.between(28 * 365, 50 * 365)) : ""},
            {"notes", nth(contactNotes, index)}};
}

// The contact takes its employer's owner too, so a colleague's account brings contacts that
// addShares also counts as a colleague's.
void employ(Row& person, const Row& employer)
{
    person["contact_accounts_id"] = employer.at("id");
    for (const char* name : {"users_id", "address_1", "address_2", "city", "state", "zip"})
        person[name] = employer.at(name);
    std::string& email = person["email"];
    const std::string& intake = employer.at("email");
    // Keeps the person's mailbox name and takes everything from the @ on from the employer. The
    // employer's address must contain an @, or substr throws.
    email = email.substr(0, email.find('@')) + intake.substr(intake.find('@'));
}

} // namespace

void addAccounts(Seeder& seeder, int count)
{
    // cmp_less compares the true values across signs, so a negative count adds nothing. A plain <
    // would turn -1 into a huge unsigned number.
    for (size_t index = 0; std::cmp_less(index, count); ++index) {
        Row values = account(seeder, index);
        const size_t afterCenter = index % std::size(facilities);
        // Index 12 has remainder 2, so it belongs to the medical center at 10. That one is stored
        // by then, and its index is also its position, because the list starts empty and each pass
        // appends one account.
        if (index < Seeder::detailed && (afterCenter == 1 || afterCenter == 2))
            values["contact_accounts_id"] = seeder.accounts[index - afterCenter].at("id");
        seeder.accounts.push_back(seeder.add("contact_accounts", std::move(values)));
    }
}

void addContacts(Seeder& seeder, int count)
{
    for (size_t index = 0; std::cmp_less(index, count); ++index) {
        Row values = contact(seeder, index);
        // With 180 accounts and 520 contacts, 160 accounts get three contacts and 20 get two.
        // Without accounts a contact has no contact_accounts_id at all, which later readers have
        // to allow for.
        if (!seeder.accounts.empty())
            employ(values, nth(seeder.accounts, index));
        Row stored = seeder.add("contacts", std::move(values));
        // True for 0, 4 and 8 if there are that many accounts. Within the list, the index names
        // the same account that nth chose above, so the referrer works at the account that names
        // them.
        if (index < std::min(withReferrer, seeder.accounts.size()) && index % 4 == 0) {
            const Row& employer = seeder.accounts[index];
            // Hands back the account's own last_modified_on so that this write keeps its earlier
            // date. The copy in seeder.accounts does not learn of the referrer.
            seeder.store.update("contact_accounts", idOf(employer),
                                {{"primary_referring_person", stored.at("id")},
                                 {"last_modified_on", employer.at("last_modified_on")}});
        }
        // The steps that read seeder.contacts, such as shares, guests and referrals, see only
        // these first contacts, though all are in the store.
        if (index < Seeder::detailed)
            seeder.contacts.push_back(std::move(stored));
    }
}

} // namespace qvservice
