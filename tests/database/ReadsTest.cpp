/*
 * Checks what the record reads and the dashboard queries return, each test against rows it inserts
 * itself. The fixture declares `users` and `contacts`, and tests that need more tables add them
 * before inserting. Single records are read through `get` and single numbers through `figure`.
 * Three clocks matter: the device's, which `clock` sets, the server's, in which stored times are
 * written, and the user's, which follows from `tz` in the profile. Rows carry a local `id` and
 * often a `qv_id`, and many expectations turn on which of the two is meant.
 */
#include "database/DashboardReads.h"
#include "database/FieldSelect.h"
#include "kit/Environment.h"
#include "kit/ManualClock.h"
#include "kit/TestDatabase.h"

namespace qv {
namespace {

// `dashboard` is built from `db` and `identity`, which belong to the base class and so exist
// before it. Tests change `identity.profile` afterwards and expect the figures to follow.
struct ReadsTest : testing::Test, TestDatabase {
    ReadsTest()
    {
        addObject("users", R"({"first_name": {}, "last_name": {}})");
        // The relations cover a table name with a prefix, a plain table name and a table that
        // refers to itself.
        addObject("contacts", R"json({"id": {"primary": "1"}, "name": {}, "visits": {"dbtype": "int(11)"},
            "born": {"dbtype": "date"}, "seen": {"dbtype": "datetime"},
            "users_id": {"dbtype": "int(11)", "rel": {"table": "crm.users", "on": "id", "fields": ["first_name", "last_name"]}},
            "editor": {"dbtype": "int(11)", "rel": {"table": "users", "on": "id", "fields": ["last_name"]}},
            "boss": {"dbtype": "int(11)", "rel": {"table": "contacts", "on": "id", "fields": ["name"]}}})json");
        // This row gets local id 1, while the `users_id` columns below refer to it by its `qv_id`,
        // 101.
        insert("users", R"({"qv_id": 101, "first_name": "Pat", "last_name": "Lane"})");
    }

    Response get(const Value& id)
    {
        return await([&](auto done) { db.get("contacts", id, done); });
    }
    // Takes the read as a pointer to member, so one helper serves every count. A failed read is
    // recorded as a test failure, and its data is still returned.
    qint64 figure(void (DashboardReads::*read)(CallbackOf<qint64>) const)
    {
        const auto response = await<qint64>([&](auto done) { (dashboard.*read)(done); });
        EXPECT_TRUE(succeeded(response));
        return response.data;
    }

    ManualClock clock{"2025-06-18 10:00:00"};
    DashboardReads dashboard{db, identity};
};

TEST_F(ReadsTest, ShowsDatesAndTimes)
{
    // A morning hour keeps its leading zero (09:05 AM) but an afternoon hour has none (2:30 PM),
    // and the hour after midnight reads as 12. A zero date and an empty one become an empty text,
    // whereas null stays null.
    const std::tuple<const char*, Value, Value> cases[] = {
        {"seen", "2024-03-05 00:15:00", "03/05/2024 12:15 AM"},
        {"seen", "2024-03-05 09:05:00", "03/05/2024 09:05 AM"},
        {"seen", "2024-03-05 12:30:00", "03/05/2024 12:30 PM"},
        {"seen", "2024-03-05 14:30:00", "03/05/2024 2:30 PM"},
        {"seen", "2024-03-05 23:59:00", "03/05/2024 11:59 PM"},
        {"seen", "0000-00-00 00:00:00", ""},
        {"seen", nullptr, nullptr},
        {"born", "2024-03-05", "03/05/2024"},
        {"born", "0000-00-00", ""},
        {"born", "", ""},
    };
    for (const auto& [field, stored, shown] : cases) {
        // The value goes in by plain SQL, so it is stored exactly as listed and only the read can
        // change its form. A column name cannot be a bound parameter, which is why it fills the
        // `%` through `Sql::name`.
        const LocalId id =
            run(Sql("INSERT INTO contacts (%) VALUES (?)", {stored}).with({Sql::name(field)})).insertid;
        EXPECT_EQ(get(id).data[field], shown);
    }
}

TEST_F(ReadsTest, ReadsARecordWithItsLabelsAndPermissions)
{
    // Ash becomes id 1 without a `qv_id`, and Birch becomes id 2 with `qv_id` 9.
    insert("contacts",
           R"([{"name": "Ash"}, {"qv_id": 9, "name": "Birch", "users_id": 101, "editor": 404, "boss": 1}])");
    // The permission names the record by its `qv_id` 9, not by its local id 2.
    insert("object_permissions", R"({"object": "contacts", "object_id": 9, "users_id": 101})");

    // The id may come as text. No user 404 exists, so `editor` reads as null with an empty label,
    // and the number is kept in `editor_stored`. `boss` 1 finds Ash by the local id, while
    // `users_id` 101 finds Pat Lane by the `qv_id`.
    EXPECT_EQ(get("2").data,
              json(R"({"qv_id": 9, "id": 2, "name": "Birch", "visits": null, "born": null, "seen": null,
        "users_id": 101, "users_id_value": "Pat Lane", "editor": null, "editor_value": "", "editor_stored": 404,
        "boss": 1, "boss_value": "Ash", "permissions": {"101": 101}})"));
    // A record nobody was given yields an empty object, not a missing field.
    EXPECT_EQ(get(1).data["permissions"], json("{}"));
    EXPECT_EQ(get(3).msg, "Record not found.");
    EXPECT_EQ(get(0).msg, "Invalid id.");
}

TEST_F(ReadsTest, SearchesEverythingButKeysAndWholeNumbers)
{
    // Aliases that are already taken. Each joined field adds a free one by appending 1, 2, 3 and
    // so on to the name that was taken: `users_id` tries users, users1 and settles on users12,
    // `editor` goes one further to users123, and `boss` gets contacts1.
    QStringList joined{"contacts", "users", "users1"};
    QStringList searched;
    for (const FieldDefinition& field : db.models()["contacts"].qvmodel.fields) {
        // An empty `col` means the field is not searched. That leaves out the key and `visits`, a
        // plain whole number, but not the int columns that have a relation, since those are
        // searched by their label.
        if (!getFieldSelect(db.models(), db.models()["contacts"], field.name, joined).col.isEmpty())
            searched << field.name;
    }
    EXPECT_EQ(searched.join(u' '), "name born seen users_id editor boss");
    EXPECT_EQ(joined.join(u' '), "contacts users users1 users12 users123 contacts1");
}

TEST_F(ReadsTest, FindsTheNewestAddressOfAHash)
{
    addObject("address", R"json({"hash": {}, "mq_link_id": {"dbtype": "int(11)"}})json");
    insert(
        "address",
        R"([{"hash": "a", "mq_link_id": 9}, {"hash": "a", "mq_link_id": 10}, {"hash": "b", "mq_link_id": 11}])");
    const auto find = [&](const char* hash) {
        return await([&](auto done) { db.hashToAddress(hash, done); });
    };

    // Rows 1 and 2 share the hash "a", and the later one wins. An unknown hash is a success with
    // an empty list, while an empty hash is an error.
    EXPECT_EQ(find("a").data["id"], 2);
    EXPECT_EQ(find("c").data, json("[]"));
    EXPECT_EQ(find("").msg, "No hash provided.");
}

TEST_F(ReadsTest, CountsOwnAndSharedRecordsOnce)
{
    // Three of these count: the two active records of user 101, one of them without a `qv_id`, and
    // record 3, which is shared. Record 5 is the user's own but has status 0.
    insert("contacts", R"([{"qv_id": 1, "users_id": 101}, {"users_id": 101}, {"qv_id": 3, "users_id": 7},
                           {"qv_id": 4, "users_id": 7}, {"qv_id": 5, "users_id": 101, "status": 0}])");
    // Record 3 is shared twice with the same user and must still count once. Record 4 is shared
    // with user 8 only, and the row that gives it to user 101 is for another object.
    insert("object_permissions", R"([
        {"object": "contacts", "object_id": 3, "users_id": 101}, {"object": "contacts", "object_id": 3, "users_id": 101},
        {"object": "contacts", "object_id": 4, "users_id": 8}, {"object": "events", "object_id": 4, "users_id": 101}])");
    EXPECT_EQ(figure(&DashboardReads::getContactsCount), 3);
}

TEST_F(ReadsTest, CountsTheEventsOfTheUsersOwnDay)
{
    // Two hours behind the server: the day runs from 02:00 to 02:00 of its clock.
    identity.profile.set("tz", json(R"({"offset": "-8", "dst": 1})"));
    addObject("events", R"({"start": {}, "end": {}})");
    // An event counts when its start or its end lies within the day. The day's first second,
    // 02:00:00, belongs to it and the next day's 02:00:00 does not. An event that starts before
    // the day and ends after it is not counted.
    const std::pair<const char*, int> cases[] = {
        {R"({"start": "2025-06-18 01:00:00", "end": "2025-06-18 01:59:59"})", 0},
        {R"({"start": "2025-06-18 01:00:00", "end": "2025-06-18 02:00:00"})", 1},
        {R"({"start": "2025-06-19 01:59:59", "end": "2025-06-19 03:00:00"})", 1},
        {R"({"start": "2025-06-19 02:00:00", "end": "2025-06-19 03:00:00"})", 0},
        {R"({"start": "2025-06-17 12:00:00", "end": "2025-06-19 12:00:00"})", 0},
        {R"({"start": "2025-06-18 12:00:00", "end": "2025-06-18 13:00:00", "status": 0})", 0},
    };
    for (const auto& [event, count] : cases) {
        // Emptied for each case, so that the figure is about one event alone.
        run("DELETE FROM events");
        insert("events", event);
        EXPECT_EQ(figure(&DashboardReads::getTodaysEventCount), count) << event;
    }
}

TEST_F(ReadsTest, TheDashboardsTodayIsTheUsersWhateverTheDevicesZone)
{
    addObject("events", R"({"start": {}, "end": {}})");
    addObject("referrals", R"json({"users_id": {"dbtype": "int(11)"}, "referral_status": {}, "soc_date": {},
                                   "reject_date": {}, "date_entered": {}})json");
    addObject("expenses", R"json({"users_id": {"dbtype": "int(11)"}, "date_of_expense": {}, "amount": {},
                                  "category": {}, "business_purpose": {}})json");
    // One row of each kind, with fixed dates. Only the device's zone, its clock and the user's
    // zone vary between the cases.
    insert("events", R"({"start": "2026-12-29 12:00:00", "end": "2026-12-29 13:00:00"})");
    insert("referrals", R"({"users_id": 101, "date_entered": "2026-12-27"})");
    insert("expenses", R"({"date_of_expense": "2026-12-15"})");
    const auto expenses = [&] {
        return await<QueryResult>([&](auto done) { dashboard.getMTDExpenses(done); }).data.numrows;
    };
    // The device's clock, and what the user's day holds: today's events, the last 48 hours' referrals and
    // this month's expenses.
    const struct {
        const char *device, *clock, *zone;
        qint64 events, referrals, monthsExpenses;
    } cases[] = {
        // 15:37:54 on the 29th for the server and for a user on US Central.
        {"Pacific/Kiritimati", "2026-12-30 11:37:54", R"({"offset": "-6", "dst": 1})", 1, 1, 1},
        {"Pacific/Kiritimati", "2027-01-01 01:59:59", R"({"offset": "-6", "dst": 1})", 0, 0, 1},
        {"Pacific/Kiritimati", "2026-12-30 06:59:59", R"({"offset": "-7", "dst": 0})", 1, 1, 1},
        {"Pacific/Kiritimati", "2026-12-30 21:00:00", R"({"offset": "-7", "dst": 0})", 0, 0, 1},
        // Both sides of the user's midnight, on a device 18 hours behind that.
        {"Etc/GMT+12", "2026-12-28 18:00:00", R"({"offset": "-6", "dst": 1})", 1, 1, 1},
        {"Etc/GMT+12", "2026-12-28 17:59:59", R"({"offset": "-6", "dst": 1})", 0, 1, 1},
        {"Etc/GMT+12", "2026-11-30 17:59:59", R"({"offset": "-6", "dst": 1})", 0, 0, 0},
    };
    // In the second case 01:59:59 on January 1st at UTC+14 is 05:59:59 on December 31st for the
    // user, so the month is still December. Referrals go by whole dates: on the 29th the 27th
    // still counts, on the 30th it does not. In the last case the user is in November, and the
    // later rows count nowhere.
    for (const auto& [device, time, zone, events, referrals, monthsExpenses] : cases) {
        // A named local, so that the zone holds until the three reads of this round are done.
        const DeviceZone travelling(device);
        clock.setTime(time);
        identity.profile.set("tz", json(zone));
        EXPECT_EQ(figure(&DashboardReads::getTodaysEventCount), events) << device << " " << time;
        EXPECT_EQ(figure(&DashboardReads::getRecentReferralsCount), referrals) << device << " " << time;
        EXPECT_EQ(expenses(), monthsExpenses) << device << " " << time;
    }
}

TEST_F(ReadsTest, CountsReferralsByTheDateOfTheirStatus)
{
    addObject("referrals", R"json({"users_id": {"dbtype": "int(11)"}, "referral_status": {}, "soc_date": {},
                                   "reject_date": {}, "date_entered": {}})json");
    // An admitted referral goes by `soc_date`, a rejected one by `reject_date`, the pending one by
    // `date_entered`. With today the 18th the range starts on the 16th, so the first counts in
    // spite of its January entry, and the third, rejected on the 15th, does not. The second counts
    // although 23:00 is still to come.
    insert("referrals", R"([
        {"users_id": 101, "referral_status": "Admit", "soc_date": "2025-06-16", "date_entered": "2025-01-01"},
        {"users_id": 101, "referral_status": "Pending", "date_entered": "2025-06-18 23:00:00"},
        {"users_id": 101, "referral_status": "Non-Admit", "reject_date": "2025-06-15", "date_entered": "2025-06-18"},
        {"users_id": 101, "date_entered": "2025-06-18", "status": 0}, {"users_id": 7, "date_entered": "2025-06-18"}])");
    EXPECT_EQ(figure(&DashboardReads::getRecentReferralsCount), 2);
}

TEST_F(ReadsTest, ListsThisMonthsExpensesAndTheNewestRecentItems)
{
    addObject("expenses", R"json({"users_id": {"dbtype": "int(11)"}, "date_of_expense": {}, "amount": {},
                                  "category": {}, "business_purpose": {}})json");
    // The first and the last day of June are in, their neighbours in May and July are out, and so
    // is the row with status 0.
    insert("expenses",
           R"([{"date_of_expense": "2025-06-01", "users_id": 101}, {"date_of_expense": "2025-06-30"},
        {"date_of_expense": "2025-05-31"}, {"date_of_expense": "2025-07-01"}, {"date_of_expense": "2025-06-10", "status": 0}])");
    QStringList listed;
    for (const Value& row : await<QueryResult>([&](auto done) { dashboard.getMTDExpenses(done); }).data.rows)
        listed << row["date_of_expense"].text() + " " + row["users_id"].text() + " " + row["user"].text();
    // Newest first. `users_id` 101 comes back as the local id 1, and a row without a user shows 0
    // and an empty name.
    EXPECT_THAT(listed, testing::ElementsAre("06/30/2025 0 ", "06/01/2025 1 Pat Lane"));

    // Inserted first, this item has id 1 and the eleven after it have ids 2 to 12. The newest ten
    // therefore leave it out, yet asking for "events" alone must still find it.
    insert("recent_items", R"({"object": "events"})");
    insert("recent_items", Value::list(Rows(11, json(R"({"object": "contacts"})"))));
    const QueryResult newest = await<QueryResult>([&](auto done) { dashboard.getRecentItems(done); }).data;
    EXPECT_EQ(newest.numrows, 10);
    EXPECT_EQ(newest.first()["id"], 12);
    EXPECT_EQ(
        await<QueryResult>([&](auto done) { dashboard.getRecentItemsFrom(done, "events"); }).data.numrows, 1);
}

} // namespace
} // namespace qv
