/*
 * Tests what the expenses and mileage models read: lists for a span of dates, single records, the
 * months on offer and the defaults for a new entry. The fixture adds the expense tables and a few
 * rows to the shared directory, and every test gets its own copy to change. Expected results are
 * mostly local ids in the order listed, newest date first. The manual clock stands at 2026-12-16
 * unless a test moves it, and that day decides what "this month" and "ytd" mean.
 */
#include "Directory.h"

#include "kit/Environment.h"

#include "models/ExpensesModel.h"
#include "models/MileageModel.h"

namespace qv {
namespace {

class Expenses : public Directory {
protected:
    Expenses()
    {
        data.run("ALTER TABLE contacts ADD contact_type TEXT");
        data.addObject("expenses", R"j({"date_of_expense": {"dbtype": "date"}, "amount": {"dbtype": "double"},
            "category": {}, "business_purpose": {}, "users_id": {"dbtype": "int(11)"}})j");
        data.addObject("trans_contacts",
                       R"j({"expenses_id": {"dbtype": "int(11)"}, "contacts_id": {"dbtype": "int(11)"}})j");
        data.addObject("expenses_mileage", R"j({"expenses_id": {"dbtype": "int(11)"},
            "start": {"dbtype": "int(11)"}, "end": {"dbtype": "int(11)"}, "miles": {"dbtype": "int(11)"}})j");
        // These rows get the ids 1 to 5 in this order. User 999 doesn't exist, expense 3 has no
        // user, and expense 5 is deleted. The contact and mileage rows below refer to these ids.
        data.insert("expenses", R"([
            {"date_of_expense": "2026-12-01", "amount": 1234.5, "category": "Meals", "users_id": 102},
            {"date_of_expense": "2026-12-31", "amount": 0, "category": "Mileage", "users_id": 999},
            {"date_of_expense": "2026-11-30", "amount": 3, "category": "Meals"},
            {"date_of_expense": "2025-12-16", "amount": 4},
            {"date_of_expense": "2026-12-02", "amount": 5, "status": 0}])");
        // Expense 1 has contacts 4 and 1, linked in that order, and a deleted link to contact 2.
        data.insert("trans_contacts",
                    R"([{"expenses_id": 1, "contacts_id": 4}, {"expenses_id": 1, "contacts_id": 1},
            {"expenses_id": 1, "contacts_id": 2, "status": 0}, {"expenses_id": 3, "contacts_id": 5},
            {"expenses_id": 3, "contacts_id": 3}])");
        data.insert("expenses_mileage", R"([{"expenses_id": 2, "start": 100, "end": 130, "miles": 30},
            {"expenses_id": 2, "miles": 7, "status": 0}])");
    }

    ResponseOf<ListResult> listExpenses(const ListRequest& request)
    {
        return await<ListResult>([&](auto done) { expenses.getList(request, done); });
    }

    // The member is built before the constructor's body runs, so the model exists before its
    // tables do and can't rely on them while it is being constructed.
    ExpensesModel expenses{data.db, data.identity};
};

TEST_F(Expenses, TheScreensDataPicksTheDates)
{
    // With no view data the current month is listed up to its last day, so expense 2 of 12-31 is
    // in. "ytd" ends today, on 12-16, and leaves it out. Both ends of a range count, as 12/16/2025
    // and 11/30/2026 show. In the last case the range would cover all four live expenses, but the
    // cycle wins and leaves December 2025.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "2 1"},
        {R"({"viewType": "cycle", "cycle": "current"})", "2 1"},
        {R"({"viewType": "cycle", "cycle": "11/1/2026"})", "3"},
        {R"({"viewType": "ytd"})", "1 3"},
        {R"({"viewType": "range", "start": "12/16/2025", "end": "11/30/2026"})", "3 4"},
        {R"({"viewType": "range", "start": "1/1/1960", "end": "1/1/2030", "cycle": "12/1/2025"})", "4"},
    };
    for (const auto& [viewData, ids] : cases)
        EXPECT_EQ(columnText(listExpenses({.viewData = json(viewData)}).data.data, "id"), ids) << viewData;
    // Expense 3 is also under "Meals", but it is from November: a search stays within the month.
    EXPECT_EQ(columnText(listExpenses({.config = {.search = "mea%"}}).data.data, "id"), "1");
}

TEST_F(Expenses, ThisMonthIsTheUsersWhateverTheDevicesZone)
{
    // New Year's morning on a device at +14 hours, and still the last day of 2026 for the user.
    const DeviceZone travelling("Pacific/Kiritimati");
    // 05:00 at +14 hours is 15:00 UTC on 2026-12-31. Taking the device's date would list January
    // and leave both lists empty; with the user's date, "ytd" now reaches expense 2.
    clock.setTime("2027-01-01 05:00:00");
    const std::pair<const char*, const char*> cases[] = {{"{}", "2 1"}, {R"({"viewType": "ytd"})", "2 1 3"}};
    for (const auto& [viewData, ids] : cases)
        EXPECT_EQ(columnText(listExpenses({.viewData = json(viewData)}).data.data, "id"), ids) << viewData;
    EXPECT_EQ(await([&](auto done) { expenses.getDefaultData(done); }).data["date_of_expense"], "12/31/2026");
    MileageModel mileage(data.db, data.identity);
    EXPECT_EQ(await([&](auto done) { mileage.getDefaultData(done); }).data["date"], "12/31/2026");
}

TEST_F(Expenses, RowsCarryTheirAmountOwnerAndContactsAsShown)
{
    const Rows rows = listExpenses({}).data.data;
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(columnText(rows, "amount"), "$0.00 $1,234.50");
    EXPECT_EQ(columnText(rows, "date_of_expense"), "12/31/2026 12/01/2026");
    // The text before the bar is empty because user 999 can't be found; the expense is listed all
    // the same.
    EXPECT_EQ(columnText(rows, "user", "|"), "|Sam Reed");
    EXPECT_EQ(rows[0]["contacts"], Value::record());
    // The names are keyed by contact id and come in the order 1, 4, although contact 4 was linked
    // first.
    EXPECT_THAT(rows[1]["contacts"].members(),
                testing::ElementsAre(Value::Member("1", "Ann Young"), Value::Member("4", "Dee Abbot")));

    const Rows november = listExpenses({.viewData = json(R"({"cycle": "11/1/2026"})")}).data.data;
    EXPECT_EQ(november.at(0)["contacts"], json(R"({"3": "Cy young", "5": "Eve"})")) << "Eve has no last name";

    data.run("DROP TABLE trans_contacts");
    // A list fails as a whole when the contacts can't be read, unlike a single record, which comes
    // without them.
    EXPECT_TRUE(listExpenses({}).error);
}

TEST_F(Expenses, TheMonthsOnOfferAreThoseWithALiveExpense)
{
    // The other deleted expense falls in December 2026, which has live ones too, so only a month
    // of its own can show that deleted rows are skipped.
    data.insert("expenses", R"({"date_of_expense": "2024-05-05", "amount": 6, "status": 0})");
    const auto months = await<QList<QDate>>([&](auto done) { expenses.getExpenseMonths(done); });
    EXPECT_EQ(months.data, QList<QDate>({{2026, 12, 1}, {2026, 11, 1}, {2025, 12, 1}}));
}

TEST_F(Expenses, ARecordComesWithItsContactsAndMileage)
{
    const auto record = [&](LocalId id) { return await([&](auto done) { expenses.getRecord(id, done); }); };
    const Value meal = record(1).data;
    EXPECT_EQ(meal["contacts"], json(R"({"1": "Ann Young", "4": "Dee Abbot"})"));
    // These are the ids of the link rows and not of the contacts: link 2 is Ann and link 1 is Dee.
    EXPECT_EQ(columnText(meal["contactsFull"].items(), "id"), "2 1");
    EXPECT_EQ(meal["numAttendees"], Value(2));
    EXPECT_EQ(meal["miles"], Value(0));
    EXPECT_EQ(record(9).msg, "Record not found.");

    data.run("DROP TABLE trans_contacts");
    const Value trip = record(2).data;
    EXPECT_FALSE(trip.has("contacts"));
    // The deleted mileage row with 7 miles must not replace the live one with 30.
    EXPECT_EQ(columnText({trip}, "start") + " " + columnText({trip}, "miles"), "100 30");
}

TEST_F(Directory, AMileageEntryBeginsWhereTheUsersLatestEnded)
{
    MileageModel mileage(data.db, data.identity);
    const auto defaults = [&] { return await([&](auto done) { mileage.getDefaultData(done); }).data; };
    // The mileage table doesn't exist yet, and the defaults still arrive, with the date alone.
    EXPECT_EQ(defaults(), json(R"({"date": "12/16/2026"})"));

    data.addObject("mileage", R"j({"date": {"dbtype": "date"}, "beginning_mileage": {}, "ending_mileage": {},
        "users_id": {"dbtype": "int(11)"}, "last_modified_on": {"dbtype": "timestamp"}})j");
    data.insert("mileage", R"([{"date": "2026-12-10", "ending_mileage": "200", "users_id": 101},
        {"date": "2025-12-20", "ending_mileage": "100", "users_id": 101},
        {"date": "2026-12-11", "ending_mileage": "900", "users_id": 102},
        {"date": "2026-12-12", "ending_mileage": "300", "users_id": 101, "status": 0}])");
    // The latest entry is the one with the latest date, since the 2025 row was inserted after it.
    // The 900 belongs to another user and the 300 is deleted.
    EXPECT_EQ(defaults()["beginning_mileage"].text(), "200");
    // The list, unlike the default, includes the other user's entry.
    EXPECT_EQ(columnText(await<ListResult>([&](auto done) { mileage.getList({}, done); }).data.data, "date"),
              "12/11/2026 12/10/2026 12/20/2025");
}

} // namespace
} // namespace qv
