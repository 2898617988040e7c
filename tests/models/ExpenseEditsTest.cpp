/*
 * Tests how an expense is saved, changed and deleted together with its contacts, its mileage row
 * and its event. Most tests write through ExpenseEdits into the client's database, sync, and then
 * read the simulated server to see what arrived. The client works with local ids and the server
 * with its own, so local() translates before a save and onServer() takes server ids. The last test
 * needs neither side, since it only judges trips by their rules.
 */
#include "models/ExpenseEdits.h"

#include "kit/InstallationTest.h"

namespace qv {
namespace {

constexpr ServerId lunch = 8001;
constexpr ServerId drive = 8002;

struct ExpenseEditsTest : InstallationTest {
    ExpenseEditsTest() { client.signIn(); }

    // The table name goes through Sql::name because an identifier can't be bound as a parameter
    // the way the id is.
    LocalId local(const char* table, ServerId id)
    {
        return client.scalar("SELECT id FROM " + Sql::name(table) + Sql(" WHERE qv_id = ?", {id})).integer();
    }
    // A record that holds only its id, so a save changes just the fields that a test sets on it.
    // newDrive() has no id and therefore makes a new expense.
    Value stored(ServerId id) { return Value::record({{"id", local("expenses", id)}}); }
    ExpenseEdits edits() { return {client.core().qvsync, client.core().identity.profile}; }
    ResponseOf<SavedExpense> save(const ExpenseChanges& changes)
    {
        return await<SavedExpense>([&](auto done) { edits().save(changes, done); });
    }
    ExpenseChanges newDrive()
    {
        // The numbers agree with each other: 112.5 - 100 is 12.5 miles, and at the 0.58 rate used
        // below that makes 7.25.
        return {.record = json(R"({"category": "Mileage", "amount": 7.25, "business_purpose": "Rounds"})"),
                .trip = Trip{100, 112.5, 12.5},
                .addedContacts = {local("contacts", 3001), local("contacts", 3002)},
                .event = local("events", 5001)};
    }
    /// A column of the server's live rows that point at the expense.
    QStringList onServer(const char* table, ServerId expense, const char* column)
    {
        QStringList values;
        for (const qvservice::Row& row : service.rows(table, {{"expenses_id", std::to_string(expense)}}))
            values.append(QString::fromStdString(row.at(column)));
        return values;
    }
};

} // namespace

TEST_F(ExpenseEditsTest, AFailedSaveLeavesNothingAndTheNextMakesOneWholeExpense)
{
    // The trigger makes the save fail at its contact rows. The count of modified_records then
    // shows that nothing from the failed attempt is waiting to be sent.
    client.query(
        "CREATE TRIGGER refuse BEFORE INSERT ON trans_contacts BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_THAT(save(newDrive()).msg, Says("full"));
    EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM modified_records"), Value(0));

    client.query("DROP TRIGGER refuse");
    EXPECT_FALSE(save(newDrive()).error);
    client.sync();
    // Had the first attempt left its expense behind, two rows would carry this purpose. The link
    // to the event is checked from both ends.
    const auto made = service.rows("expenses", {{"business_purpose", "Rounds"}});
    ASSERT_EQ(made.size(), 1u);
    const ServerId id = std::stoll(made[0].at("id"));
    EXPECT_EQ(made[0].at("events_id"), "5001");
    EXPECT_EQ(onServer("events", id, "id"), QStringList{"5001"});
    EXPECT_EQ(onServer("trans_contacts", id, "contacts_id"), (QStringList{"3001", "3002"}));
    EXPECT_EQ(onServer("expenses_mileage", id, "miles"), QStringList{"12.50"});
}

TEST_F(ExpenseEditsTest, AnExpenseWhoseEventIsGoneIsSavedWithoutTheLink)
{
    // The changes are built while the event is still live, so they keep its local id after the
    // status turns 0.
    const ExpenseChanges changes = newDrive();
    client.query({"UPDATE events SET status = 0 WHERE id = ?", {changes.event}});
    const ResponseOf<SavedExpense> saved = save(changes);
    EXPECT_TRUE(saved.data.eventWasGone);
    EXPECT_EQ(client.scalar({"SELECT events_id FROM expenses WHERE id = ?", {saved.data.id}}), Value(0));
}

TEST_F(ExpenseEditsTest, TheMileageRowFollowsTheCategory)
{
    const auto milesAfter = [&](const Value& record, std::optional<Trip> trip) {
        EXPECT_FALSE(save({.record = record, .trip = trip}).error);
        client.sync();
        return onServer("expenses_mileage", drive, "miles");
    };
    const QStringList before = onServer("expenses_mileage", drive, "miles");
    // Without a trip, a change of the amount leaves the mileage row as it was.
    EXPECT_EQ(milesAfter(stored(drive).set("amount", 9), {}), before);

    // The extra row starts on the server and reaches the client by the sync, so the next save
    // finds two rows for one expense.
    service.insert("expenses_mileage", {{"expenses_id", "8002"}, {"miles", "3"}});
    client.sync();
    EXPECT_EQ(milesAfter(stored(drive), Trip{1, 6, 5}), QStringList{"5.00"}) << "a second row is merged away";
    // The category decides here: "Parking" removes the row even though a trip is passed, and
    // "Mileage" brings one back.
    EXPECT_EQ(milesAfter(stored(drive).set("category", "Parking"), Trip{1, 6, 5}), QStringList());
    EXPECT_EQ(milesAfter(stored(drive).set("category", "Mileage"), Trip{0, 0, 8}), QStringList{"8.00"});
}

TEST_F(ExpenseEditsTest, AContactRemovedWhileItsRowIsBeingCommittedStaysRemoved)
{
    const QList<LocalId> contact{local("contacts", 3001)};
    // The contact is passed twice, yet one row must come of it.
    save({.record = stored(drive), .addedContacts = contact + contact});
    // The first commit is answered and the next reply is held back. The server then already has
    // the contact row while the client still waits to hear so, and the removal below falls into
    // that gap.
    service.stallReply("commit", {.after = 1}); // The expense goes first.
    client.core().qvsync.startDataCommit();
    client.settle();
    EXPECT_EQ(onServer("trans_contacts", drive, "contacts_id"), QStringList{"3001"});

    // This save isn't awaited; the calls to settle() let it run, first with the reply held back
    // and then with the fault cleared.
    edits().save({.record = stored(drive), .removedContacts = contact}, {});
    client.settle();
    service.clearFaults();
    client.settle();
    client.sync();
    EXPECT_EQ(onServer("trans_contacts", drive, "id"), QStringList());
}

TEST_F(ExpenseEditsTest, AnUpdateKeepsApprovalAndEventAndADeleteUnlinksTheEvent)
{
    const qvservice::Row before = service.row("expenses", lunch);
    const QStringList event = onServer("events", lunch, "id");
    ASSERT_EQ(event.size(), 1);
    // Approval, the event id and a new event are all offered in this update, and none of them may
    // take effect.
    save(
        {.record = stored(lunch).set("approved", "Yes").set("events_id", 0), .event = local("events", 5001)});
    client.sync();
    for (const char* column : {"approved", "events_id"})
        EXPECT_EQ(service.row("expenses", lunch).at(column), before.at(column));
    EXPECT_EQ(onServer("events", lunch, "id"), event);

    EXPECT_FALSE(await([&](auto done) { edits().remove(local("expenses", lunch), done); }).error);
    client.sync();
    EXPECT_EQ(service.row("expenses", lunch).at("status"), "0");
    EXPECT_EQ(onServer("events", lunch, "id"), QStringList());
}

TEST(MileageRules, JudgeATrip)
{
    const MileageRules odometer{.rate = 0.58, .odoRequired = true};
    const MileageRules paid{.rate = 0.58};
    const MileageRules unpaid;
    // With odoRequired a beginning of 0 counts as missing. Without it the readings may be equal,
    // and zero miles are refused only when a rate is set.
    const std::tuple<MileageRules, Trip, QString> cases[] = {
        {odometer, {0, 10, 10}, "Beginning and ending mileage required."},
        {odometer, {10, 10, 0}, "Beginning mileage must be less than the ending mileage."},
        {odometer, {0.01, 0.02, 0.01}, ""},
        {paid, {10, 10, 0}, "Please enter the miles traveled."},
        {unpaid, {10, 10, 0}, ""},
        {unpaid, {0, 0, 999'999}, ""},
        {unpaid, {0, 0, 999'999.01}, "Miles traveled must be less than 1 million."}};
    for (const auto& [rules, trip, problem] : cases)
        EXPECT_EQ(rules.problemWith(trip), problem);
    // 0.25 miles at 0.58 make 0.145, which is rounded up to 0.15.
    EXPECT_EQ(paid.amountFor(0.25), 0.15);
}

} // namespace qv
