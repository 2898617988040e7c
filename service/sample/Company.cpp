/*
 * Builds a whole sample company in a store, at the size the options ask for. One Seeder passes
 * through every step, and later steps read back the accounts, contacts and events it holds, so
 * their order matters. Users come first because other records name them by id, and a record that
 * refers to others comes after them. Unless the sample is bare, the expenses, mileage, referrals,
 * shares, targets, bookmarks and records found only on request follow.
 */
#include "service/sample/Company.h"

#include "service/sample/Seeder.h"

namespace qvservice {

namespace {

struct Sizes {
    int accounts = 0;
    int contacts = 0;
    int events = 0;
    int expenses = 0;
    int mileage = 0;
    int referrals = 0;
};

// A sample that is neither full nor small gets zeros. For accounts, contacts and events these are
// defaults that the options can replace, even in a bare sample; the other counts are final.
Sizes sizesOf(Sample sample)
{
    if (sample == Sample::Full)
        return {180, 520, 260, 120, 60, 110};
    return sample == Sample::Small ? Sizes{6, 14, 12, 4, 3, 4} : Sizes{};
}

void addUsers(Seeder& seeder)
{
    Row manager = userRecord("Dana", "Whitfield", managerEmail, 3);
    // Presets the id that other records use for the manager. The users below carry none and take
    // what the insert returns, so moving these calls can put liaisonId and directorId on the wrong
    // person.
    manager["id"] = std::to_string(managerId);
    seeder.add("users", manager);
    seeder.add("users", userRecord("Marcus", "Bell", liaisonEmail, 1));
    seeder.add("users", userRecord("Priya", "Raman", "priya.raman@larkfield.example", 2));
    Row director = userRecord("Helen", "Strand", "helen.strand@larkfield.example", 4);
    director["regions_id"] = director["offices_id"] = "2";
    seeder.add("users", director);
}

/// Of the colleagues' records, every other one is shared with the manager.
void addShares(Seeder& seeder, const std::string& table, const std::vector<Row>& records)
{
    const std::string manager = std::to_string(managerId);
    int others = 0;
    for (const Row& record : records) {
        // The counter moves only for records that are not the manager's, because the left side is
        // tested first. With colleagues' accounts at 3, 7, 11 and 15, those at 3 and 11 are
        // shared.
        if (record.at("users_id") != manager && others++ % 2 == 0)
            seeder.add("object_permissions",
                       {{"object", table}, {"object_id", record.at("id")}, {"users_id", manager}});
    }
}

void addTargets(Seeder& seeder)
{
    constexpr const char* priorities[] = {"A", "B", "C"};
    // Takes every fourth of the first 48 accounts, twelve at most. A step of 4 over three
    // priorities moves on by one each time, so 0, 4, 8 and 12 get A, B, C and A.
    for (size_t at = 0; at < std::min<size_t>(seeder.accounts.size(), 48); at += 4)
        seeder.add("scoutrel_added_targets", {{"object", "contact_accounts"},
                                              {"object_id", seeder.accounts[at].at("id")},
                                              {"priority", nth(priorities, at)},
                                              {"rdq_target_id", "1"}});
}

/// What only the server search finds. Returns one of the contacts.
Row addRecordsOnRequest(Seeder& seeder)
{
    const Row place{{"users_id", std::to_string(liaisonId)},
                    {"address_1", "88 Harbor View Rd"},
                    {"city", "Milton"},
                    {"state", "WI"},
                    {"zip", "53563"}};
    const auto add = [&](const std::string& table, Row values) {
        values.insert(place.begin(), place.end());
        // The returned row has the id that the contacts below need to name their employer. The row
        // does not join the seeder's lists, so shares and targets pass it by.
        return seeder.add(table, values, Reach::OnRequest);
    };
    const Row account = add(
        "contact_accounts",
        {{"name", "Zephyr Point Surgery Center"}, {"account_type", "Clinic"}, {"phone_1", "(608) 555-0199"}});
    const auto addContact = [&](const char* first, const char* last) {
        return add("contacts", {{"first_name", first},
                                {"last_name", last},
                                {"title", "Surgeon"},
                                {"contact_type", "Physician"},
                                {"work", account.at("phone_1")},
                                {"contact_accounts_id", account.at("id")}});
    };
    addContact("Quentin", "Yarrow");
    addContact("Ximena", "Zeller");
    return addContact("Ottoline", "Vance");
}

void addBookmarks(Seeder& seeder, const Row& contactOnRequest)
{
    const std::string owner = std::to_string(managerId);
    const auto folder = [&](const char* name, const std::string& parent) {
        return seeder.add("bookmark_folders", {{"name", name}, {"sub_of", parent}, {"users_id", owner}})
            .at("id");
    };
    const auto mark = [&](const std::string& in, const std::string& table, const Row& record) {
        // Each table has its own field for a title: a contact's two names, an event's subject,
        // otherwise the name. Any other kind of record must have a name, or at throws.
        const std::string title = table == "contacts" ? record.at("first_name") + " " + record.at("last_name")
                                                      : record.at(table == "events" ? "subject" : "name");
        const std::string url = "https://crm.quorvane.example/" + table + "/view/id," + record.at("id") + "/";
        seeder.add("bookmarks", {{"title", title},
                                 {"url", url},
                                 {"object", table},
                                 {"bookmark_folders_id", in},
                                 {"users_id", owner}});
    };

    const std::string accounts = folder("Key Accounts", "0");
    const std::string people = folder("People to See", "0");
    // Sits inside the folder above, so that one must be stored first; a parent of 0 puts a folder
    // at the top.
    const std::string leads = folder("New Leads", people);
    for (size_t at = 0; at < std::min<size_t>(seeder.accounts.size(), 3); ++at)
        mark(accounts, "contact_accounts", seeder.accounts[at]);
    for (size_t at = 0; at < std::min<size_t>(seeder.contacts.size(), 2); ++at)
        mark(people, "contacts", seeder.contacts[at]);
    mark(leads, "contacts", contactOnRequest);
    if (!seeder.events.empty())
        mark("0", "events", seeder.events.front());
}

} // namespace

void addSampleCompany(Store& store, std::chrono::sys_days today, const Options& options)
{
    const Sizes sizes = sizesOf(options.sample);
    Seeder seeder(store, today);
    addUsers(seeder);
    addListViewsAndQuickNotes(seeder);
    addAccounts(seeder, options.accounts.value_or(sizes.accounts));
    addContacts(seeder, options.contacts.value_or(sizes.contacts));
    addEvents(seeder, options.events.value_or(sizes.events));
    if (options.sample != Sample::Bare) {
        addExpenses(seeder, sizes.expenses);
        addMileage(seeder, sizes.mileage);
        addReferrals(seeder, sizes.referrals);
        addShares(seeder, "contact_accounts", seeder.accounts);
        addShares(seeder, "contacts", seeder.contacts);
        addTargets(seeder);
        addBookmarks(seeder, addRecordsOnRequest(seeder));
    }
    // Comes last so that it covers the inserts and updates of all the steps above.
    store.forgetChanges();
}

// Places the user in region 1 and office 1. A caller who wants others changes the returned row
// before storing it, as addUsers does for the director.
Row userRecord(const std::string& firstName, const std::string& lastName, const std::string& email, int level)
{
    // Status 2 is a user who may sign in.
    return {{"first_name", firstName}, {"last_name", lastName},
            {"email", email},          {"levels_id", std::to_string(level)},
            {"status", "2"},           {"accounts_id", "7"},
            {"regions_id", "1"},       {"offices_id", "1"},
            {"business_lines_id", "1"}};
}

} // namespace qvservice
