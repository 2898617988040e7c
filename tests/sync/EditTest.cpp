/*
 * Drives local edits against a fake service and checks the row, its entry in modified_records, and
 * what the service ends up holding. The first tests look at the log on its own, the later ones
 * hold a commit open while further edits come in. Edits that touch a record under commit are put
 * off until the service is released, then run in the order they were asked for. An edit started
 * with startUpdate may therefore still be unanswered when the next line runs.
 */
#include "sync/SyncFixture.h"

namespace qv {
namespace {

using Edits = SyncFixture;

// Three changes to one contact must fold into one entry, whose snapshot shows the values from
// before the first of them. No commit runs here, so the service's row still serves as the measure.
TEST_F(Edits, ARecordHasOneEntryWithItsFirstStateInServerForm)
{
    const LocalId contact = localId("contacts", alice);
    const qvservice::Row before = service.row("contacts", alice);
    update("contacts", contact, {{"first_name", "Al'ice"}, {"contact_accounts_id", 0}});
    update("contacts", contact, {{"first_name", "Alicia"}});
    remove("contacts", contact);

    const Rows entries = client.query("SELECT * FROM modified_records");
    // An assertion rather than an expectation, because entries[0] is read next.
    ASSERT_EQ(entries.size(), 1u);
    const Value snapshot = fromEscapedJson(entries[0]["record"].text()).data;
    for (const char* field : {"id", "first_name", "contact_accounts_id", "users_id"})
        EXPECT_EQ(snapshot[field].text().toStdString(), before.at(field)) << field;
}

TEST_F(Edits, AnInsertIsLoggedOnceWithOrWithoutATrigger)
{
    const LocalId contact = insert("contacts", {{"first_name", "New"}});
    update("contacts", contact, {{"last_name", "Person"}});
    insert("events_attendees", {{"contacts_id", contact}});
    ASSERT_TRUE(succeeded(tryEdit([](Edit& edit) {
        // The first insert is logged by hand through logChange, the second statement relies on the
        // database to log it.
        const LocalId id = edit.tx().query("INSERT INTO trans_contacts (status) VALUES (1)").insertid;
        edit.logChange("trans_contacts", id, Change::Insert);
        // Two rows go in but one entry is expected; the rows differ just in qv_id, null against
        // 123.
        edit.tx().query("INSERT INTO events_action_steps (status, qv_id) VALUES (1, NULL), (1, 123)");
    })));

    // In SQL, joining a null gives null, and group_concat skips nulls. Bare table names thus show
    // that each entry has a record that is empty but not null.
    EXPECT_EQ(client.scalar("SELECT group_concat(object || record) FROM modified_records"),
              "contacts,events_attendees,trans_contacts,events_action_steps");
}

TEST_F(Edits, AFailureLeavesNeitherRowNorEntry)
{
    const LocalId contact = localId("contacts", alice);
    const Response missing = tryEdit([](Edit& edit) {
        // The insert comes before the failing update so that there is something to roll back.
        edit.insert("contacts", json(R"({"first_name": "Ghost"})"));
        edit.update("contacts", 999, json(R"({"title": "None"})"));
    });
    EXPECT_EQ(missing.msg, "Invalid record!");
    client.settle();
    EXPECT_THAT(json_encode(backend.requests("appLog").at(0)), Says("logChange: contacts / 999 / 2"));

    // From here on the log refuses new entries, so an edit whose row could be written still has to
    // fail as a whole.
    client.query(
        "CREATE TRIGGER full BEFORE INSERT ON modified_records BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_TRUE(startUpdate("contacts", contact, {{"first_name", "Ghost"}}).wait().error);
    EXPECT_TRUE(
        tryEdit([](Edit& edit) { edit.insert("contacts", json(R"({"first_name": "Ghost"})")); }).error);

    EXPECT_EQ(countRows("contacts WHERE first_name = 'Ghost'"), 0);
    EXPECT_EQ(logged(), 0);
}

TEST_F(Edits, ARecordThatWasDeletedMeanwhileIsNotReportedSaved)
{
    service.remove("contacts", alice);
    // Brings the deletion to the client before the update starts, so the update must fail instead
    // of reporting success.
    sync();
    EXPECT_EQ(startUpdate("contacts", localId("contacts", alice), {{"title", "Late"}}).wait().msg,
              "Invalid record!");
}

TEST_F(Edits, ThoseThatMeetACommitAreAllAnsweredInOrder)
{
    const LocalId contact = localId("contacts", alice);
    update("contacts", contact, {{"title", "First"}});
    service.stallReply("commit");
    commit();

    const Answer<> second = startUpdate("contacts", contact, {{"title", "Second"}});
    const Answer<> failing;
    qvsync().edit(
        [=](Edit& edit) {
            // Touching the contact makes this edit wait with the others; its own failure must
            // reach its caller and must not hold up the third edit.
            edit.logChange("contacts", contact);
            edit.fail("No.");
        },
        failing.callback());
    const Answer<> third = startUpdate("contacts", contact, {{"title", "Third"}});
    update("contacts", localId("contacts", bob), {{"title", "At once"}});
    // Second, failing and third are waiting. The edit of the other contact is not counted, since
    // its record is not held by the commit.
    EXPECT_EQ(qvsync().changesQueued(), 3);
    EXPECT_EQ(local("contacts", contact, "title"), "First");

    service.release();
    EXPECT_TRUE(succeeded(second.wait()));
    EXPECT_EQ(failing.wait().msg, "No.");
    EXPECT_TRUE(succeeded(third.wait()));
    EXPECT_EQ(remote("contacts", bob, "title"), "At once");
    // The waiting edits have been stored locally by now, and a further commit carries the last of
    // them to the service.
    commit();
    EXPECT_EQ(remote("contacts", alice, "title"), "Third");
    EXPECT_TRUE(popups.alerts.isEmpty());
}

TEST_F(Edits, ALaterEditDoesNotOvertakeOneThatWasPutOff)
{
    const LocalId contact = localId("contacts", alice);
    update("contacts", contact, {{"title", "First"}});
    update("expenses", localId("expenses", expense), {{"business_purpose", "Lunch"}});
    // Two stalls are needed: one holds the contact's commit, the other the expense's.
    service.stall("commit", {.times = 2});
    qvsync().start();
    client.settle();
    const Answer<> second = startUpdate("contacts", contact, {{"title", "Second"}});
    client.settle();

    // The contact's entry is gone by now, while the stage goes on with the expense.
    service.release();
    client.settle();
    // The second edit may still be waiting although nothing holds the contact any more. If the
    // third ran at once, the second would later overwrite it and the service would end with
    // "Second".
    const Answer<> third = startUpdate("contacts", contact, {{"title", "Third"}});
    client.settle();
    service.release();
    client.settle();

    EXPECT_TRUE(second.arrived() && third.arrived());
    EXPECT_EQ(remote("contacts", alice, "title"), "Third");
}

TEST_F(Edits, SigningOutStoresWhatWasPutOff)
{
    const LocalId contact = localId("contacts", alice);
    update("contacts", contact, {{"title", "First"}});
    service.stallReply("commit");
    commit();
    const Answer<> second = startUpdate("contacts", contact, {{"title", "Second"}});
    client.settle();

    client.signOut();
    // The answer has to come while the commit's reply is still held back, as the release follows
    // below.
    EXPECT_TRUE(succeeded(second.wait()));
    service.release();
    client.signIn();
    EXPECT_EQ(remote("contacts", alice, "title"), "Second");
    EXPECT_TRUE(popups.alerts.isEmpty());
}

} // namespace
} // namespace qv
