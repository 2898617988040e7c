/*
 * Runs downloads from a simulated server into a client's local database and compares both sides
 * afterwards. A test changes rows or scripts replies on the service, may edit rows locally, then
 * starts a sync, a download or a commit and reads the local tables, the popups and the log of
 * requests. Scripted replies, failures and stalls must be in place before the call that triggers
 * the request. Local and server ids differ, so rows are matched through qv_id, and a lookup that
 * yields 0 means the device has no such row.
 */
#include "sync/SyncFixture.h"

#include <algorithm>

namespace qv {
namespace {

using qvservice::Reach;

struct Downloads : SyncFixture {
    // Turns the callback form into a return value carrying both the id map and the error text. It
    // waits for the answer, so a test that needs two requests under way together calls
    // qvsync().getOne directly.
    ResponseOf<LocalIds> getOne(const QString& table, const QList<ServerId>& ids)
    {
        return await<LocalIds>([&](auto done) { qvsync().getOne(table, ids, done); });
    }
    // Puts a whole table into one string, so that comparing two snapshots notices a change in any
    // column as well as an added or lost row.
    QString contents(const char* table)
    {
        return json_encode(Value::list(client.query("SELECT * FROM " + Sql(table))));
    }
    /// Makes the next page hold these tables.
    void sendPage(const char* tables)
    {
        // The JSON is parsed now and owned by the lambda, because the reply is built later, when
        // the text behind the pointer may be gone. Only data is replaced; the page keeps its other
        // members.
        alterReply("getUserData", [data = json(tables)](Value& page) { page.set("data", data); });
    }
};

// The parameter becomes the backend's numbersAsText, so the whole first sync must give the same
// result with it off and on.
class FirstSync : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(NumbersAsText, FirstSync, testing::Bool());

TEST_P(FirstSync, BringsEveryPageBehindTheProgressBar)
{
    Backend backend({.sample = qvservice::Sample::Full, .numbersAsText = GetParam()});
    Installation client(backend);
    client.signIn();

    const Rows pages = backend.requests("getUserData");
    // Stops the test here if there are too few pages, since the lines below index into the list.
    ASSERT_GE(pages.size(), 3u);
    EXPECT_FALSE(pages[0].has("start") || pages[0].has("continueFrom"));
    EXPECT_TRUE(pages[1].has("continueFrom"));
    // The table list shrinks as the sync goes on: users is no longer asked for by the second
    // request.
    EXPECT_FALSE(pages[1]["tables"].texts().contains("users"));
    // A device that starts empty has nothing to delete, so it must not ask.
    EXPECT_TRUE(backend.requests("getDeleted").empty());

    const auto& screen = *client.popups.loadingScreens.last();
    EXPECT_TRUE(screen.hasBar && !screen.isOpen);
    EXPECT_TRUE(screen.texts.contains("Requesting data..."));
    // The bar may stand still but must not move back on its way from 3 to 100.
    EXPECT_TRUE(std::ranges::is_sorted(screen.progressValues));
    EXPECT_EQ(screen.progressValues.first(2), QList<int>({3, 15}));
    EXPECT_EQ(screen.progress(), 100);
    EXPECT_EQ(client.popups.notices, QStringList{"Sync finished."});
    // The stored date is the server's, so the next download does not depend on the device's clock.
    EXPECT_EQ(client.scalar("SELECT last_sync_date FROM owner_info").text().toStdString(),
              backend.service.date());

    // Some of these point at rows of a later page.
    for (const auto& [table, field, target] :
         {std::array{"contacts", "contact_accounts_id", "contact_accounts"},
          std::array{"contact_accounts", "primary_referring_person", "contacts"},
          std::array{"events", "expenses_id", "expenses"}}) {
        // Translates each local relation back to a server id. A contact whose contact_accounts_id
        // is local id 7 joins the account with id 7, and that account's qv_id must equal the
        // server's field. A relation that joins nothing gives 0, which must match a "0" on the
        // server.
        const Rows rows = client.query(Sql("SELECT s.qv_id AS id, ifnull(t.qv_id, 0) AS target FROM % s "
                                           "LEFT JOIN % t ON t.id = s.%")
                                           .with({table, target, field}));
        // Without this, an empty table would pass the loop below unnoticed.
        EXPECT_GT(rows.size(), 50u);
        for (const Value& row : rows)
            ASSERT_EQ(row["target"].text().toStdString(),
                      backend.service.row(table, row["id"].integer()).at(field));
    }
    // A reference to a row of a later page may wait here during the sync, but none may be left at
    // the end.
    EXPECT_EQ(client.scalar("SELECT count(*) FROM missing_refs"), 0);
    // Downloaded rows must not be recorded as edits, or they would count as changes to send.
    EXPECT_EQ(client.scalar("SELECT count(*) FROM modified_records"), 0);
}

TEST_F(Downloads, ChangesAndDeletionsReachTheDeviceAndTheScreen)
{
    const LocalId contact = localId("contacts", alice);
    client.window.shownObject = "contacts";
    const int refreshes = client.window.pageRefreshes;
    service.update("events", 5001, {{"subject", "Moved"}});
    sync();
    // An event changed while contacts are shown, so the page must not be refreshed.
    EXPECT_EQ(client.window.pageRefreshes, refreshes);

    service.update("contacts", alice, {{"title", "New"}});
    service.remove("contacts", bob);
    service.remove("expenses", expense);
    service.remove("users", qvservice::liaisonId);
    sync();
    EXPECT_EQ(local("contacts", contact, "title"), "New");
    // A removed contact keeps its row with status 0, while the removed expense and user disappear
    // from their tables.
    EXPECT_EQ(local("contacts", localId("contacts", bob), "status"), 0);
    EXPECT_EQ(localId("expenses", expense), 0);
    EXPECT_EQ(localId("users", qvservice::liaisonId), 0);
    // Two contacts changed in this sync, yet the page is refreshed once.
    EXPECT_EQ(client.window.pageRefreshes, refreshes + 1);
    EXPECT_TRUE(popups.notices.isEmpty());
}

TEST_F(Downloads, AnUncommittedEditSurvivesAndTheOtherChangesArrive)
{
    const LocalId contact = localId("contacts", alice);
    const LocalId deleted = localId("contacts", bob);
    const LocalId account = insert("contact_accounts", {{"name", "Unsent"}});
    service.update("contacts", alice, {{"city", "Theirs"}});
    service.update("contacts", bob, {{"city", "Theirs"}});
    // The failing commit leaves local work unsent. The stalled page lets the edits below happen
    // after the request went out but before its reply is stored.
    service.fail("commit");
    service.stallReply("getUserData");
    sync();
    update("contacts", contact, {{"title", "Mine"}, {"contact_accounts_id", account}});
    remove("contacts", deleted);
    service.release();
    client.settle();

    // The merge works by field: title and contact_accounts_id keep the local values, while city,
    // which was not edited here, takes the server's. For the other contact the local deletion
    // outlasts the server's update.
    EXPECT_EQ(local("contacts", contact, "title"), "Mine");
    EXPECT_EQ(local("contacts", contact, "contact_accounts_id"), account);
    EXPECT_EQ(local("contacts", contact, "city"), "Theirs");
    EXPECT_EQ(local("contacts", deleted, "status"), 0);

    // The downloaded value must not go back as if it were the user's.
    service.update("contacts", alice, {{"city", "Theirs again"}});
    // Drops the popups of the failed sync, so that the alert check at the end covers this commit
    // alone.
    popups.forget();
    commit();
    EXPECT_EQ(remote("contacts", alice, "title"), "Mine");
    EXPECT_EQ(remote("contacts", alice, "city"), "Theirs again");
    EXPECT_EQ(remote("contacts", bob, "status"), "0");
    EXPECT_TRUE(popups.alerts.isEmpty());
}

TEST_F(Downloads, WhatClashesWithAnEditComesAgainAfterTheConflict)
{
    const LocalId contact = localId("contacts", alice);
    const LocalId bill = localId("expenses", expense);
    update("contacts", contact, {{"title", "Mine"}});
    service.update("contacts", alice, {{"title", "Theirs"}});
    // The date must stay put while a downloaded value is held back by an edit. If it moved on, the
    // next download would start after the server's change and the value would be lost.
    const QString date = storedDate("last_sync_date");
    downloadOnly();
    EXPECT_EQ(local("contacts", contact, "title"), "Mine");
    EXPECT_EQ(storedDate("last_sync_date"), date);

    update("expenses", bill, {{"business_purpose", "Mine"}});
    // The second kind of clash: the server removes a row that has an unsent edit. The row must
    // survive until the commit reports it.
    service.remove("expenses", expense);
    downloadOnly();
    EXPECT_EQ(local("expenses", bill, "business_purpose"), "Mine");

    sync();
    // One conflict is the contact's title, the other the removed expense. The server wins both,
    // and only then does the date advance.
    EXPECT_THAT(popups.lastAlert(), Says("2 conflicts"));
    EXPECT_EQ(local("contacts", contact, "title"), "Theirs");
    EXPECT_EQ(localId("expenses", expense), 0);
    EXPECT_NE(storedDate("last_sync_date"), date);
}

TEST_F(Downloads, AMissingTargetIsFetchedOnceAndOnlyIdsAreAskedFor)
{
    const ServerId hidden = service.insert("contact_accounts", {{"name", "Hidden"}}, Reach::OnRequest);
    // Contacts 1 to 4 hold null, an empty text, "0" and "x", none of which is an id to ask for.
    // Contact 5 names a record the server cannot deliver, and contact 6 the hidden account. One
    // request therefore carries two ids, contact 6 gets its relation, and the other five stay at
    // 0.
    const QByteArray page = R"({"contacts": {"numrows": 6, "fields": ["id", "contact_accounts_id"], "rows":
        [[1, null], [2, ""], [3, "0"], [4, "x"], [5, "777777"], [6, )"
                            + QByteArray::number(hidden) + "]]}}";
    sendPage(page);
    sync();

    const Rows requests = backend.requests("getOne");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["ids"], Value::list({hidden, 777777}));
    EXPECT_EQ(local("contacts", localId("contacts", 6), "contact_accounts_id"),
              localId("contact_accounts", hidden));
    EXPECT_EQ(countRows("contacts WHERE qv_id < 6 AND contact_accounts_id = 0"), 5);

    service.update("contacts", alice, {{"title", "New"}});
    sync();
    // The count stays at 1, so the id that was not found is not asked for again by a later sync.
    EXPECT_EQ(backend.requests("getOne").size(), 1u);
}

TEST_F(Downloads, ARelationToARecordOffTheDeviceIsKeptUntilThatArrives)
{
    const ServerId hidden = service.insert("contact_accounts", {{"name", "Hidden"}}, Reach::OnRequest);
    const std::string hiddenText = std::to_string(hidden);
    service.update("contacts", alice, {{"contact_accounts_id", hiddenText}});
    service.update("contacts", bob, {{"contact_accounts_id", hiddenText}});
    // With the fetch failing, both contacts are left with a relation whose target is not on the
    // device.
    service.failWith("getOne", "Not now");
    sync();
    expectAborted();

    const LocalId untouched = localId("contacts", alice);
    const LocalId repointed = localId("contacts", bob);
    const LocalId account = localId("contact_accounts", lakeview);
    update("contacts", untouched, {{"title", "Mine"}});
    update("contacts", repointed, {{"contact_accounts_id", account}});
    popups.forget();
    commit();
    // Sending the title must not send the unresolved relation as 0. The other contact was
    // repointed by the user, so there the new account does replace the server's value.
    EXPECT_EQ(remote("contacts", alice, "contact_accounts_id"), hiddenText);
    EXPECT_EQ(remote("contacts", bob, "contact_accounts_id"), std::to_string(lakeview));
    EXPECT_TRUE(popups.alerts.isEmpty());

    // The late arrival fills in the relation that was still waiting, but not the one the user has
    // since changed.
    const LocalId fetched = getOne("contact_accounts", {hidden}).data.value(hidden);
    EXPECT_EQ(local("contacts", untouched, "contact_accounts_id"), fetched);
    EXPECT_EQ(local("contacts", repointed, "contact_accounts_id"), account);
}

TEST_F(Downloads, AReloadKeepsLocalIdsAndRemovesWhatDoesNotComeBack)
{
    const ServerId stray = service.insert("contacts", {{"last_name", "Stray"}}, Reach::OnRequest);
    const LocalId unsent = insert("contacts", {{"last_name", "Unsent"}});
    sendPage(R"({"contacts": {"numrows": 1, "fields": ["id"], "rows": [[)" + QByteArray::number(stray)
             + "]]}}");
    downloadOnly();
    const LocalId strayId = localId("contacts", stray);
    // Lists pairs such as 7:3001, so a row that was deleted and inserted again under a new local
    // id changes the text.
    const Sql idsSql =
        "SELECT group_concat(id || ':' || qv_id) FROM contacts WHERE qv_id BETWEEN 3001 AND 3014";
    const Value ids = client.scalar(idsSql);

    // Interrupted after its first page, which brings nothing.
    service.orderReload("contacts");
    alterReply("getUserData", [](Value& page) {
        page.merge(json(
            R"({"data": [], "more": 1, "completed": [], "continueFrom": "users", "continueOffset": 0})"));
    });
    // Lets the altered first page through and fails the request for the second.
    service.fail("getUserData", {.after = 1});
    downloadOnly();
    // Rows missing from a reload may be removed only once it is complete. After the interruption
    // everything is still there and the server has not been told that the reload is done.
    EXPECT_EQ(client.scalar(idsSql), ids);
    EXPECT_EQ(localId("contacts", stray), strayId);
    EXPECT_TRUE(backend.requests("setReloaded").empty());

    downloadOnly();
    EXPECT_EQ(client.scalar(idsSql), ids);
    EXPECT_EQ(localId("contacts", stray), 0);
    // A row that never reached the server cannot come back in a reload, so its absence must not
    // delete it.
    EXPECT_EQ(local("contacts", unsent, "last_name"), "Unsent");
    EXPECT_EQ(backend.requests("setReloaded").at(0)["tables"], Value::list({"contacts"}));
    // The local id of a removed row must not be given to a new one.
    EXPECT_GT(insert("contacts", {{"last_name", "Next"}}), strayId);
}

TEST_F(Downloads, AReloadAsksForTheTargetsThatItDidNotBring)
{
    const LocalId account = localId("contact_accounts", lakeview);
    const QString contacts = contents("contacts");
    service.orderReload("contact_accounts");
    // The reload brings no accounts at all, although contacts still refer to them. They have to be
    // fetched separately and keep their local ids, or the relations in contacts would change.
    sendPage("[]");
    sync();
    EXPECT_EQ(localId("contact_accounts", lakeview), account);
    EXPECT_EQ(contents("contacts"), contacts);
}

TEST_F(Downloads, ARemovedTargetDoesNotClearTheRelationOnTheServer)
{
    const LocalId event = localId("events", 5001);
    update("events", event, {{"expenses_id", localId("expenses", expense)}});
    commit();
    update("events", event, {{"subject", "Mine"}});
    service.remove("expenses", expense);
    downloadOnly();
    // The relation is cleared on the device because its target is gone. That 0 is not a user's
    // edit, so the commit below sends the subject and leaves expenses_id alone on the server.
    EXPECT_EQ(local("events", event, "expenses_id"), 0);
    commit();
    EXPECT_EQ(remote("events", 5001, "subject"), "Mine");
    EXPECT_EQ(remote("events", 5001, "expenses_id"), std::to_string(expense));
}

TEST_F(Downloads, NoReplyTouchesTheClientsOwnTables)
{
    update("contacts", localId("contacts", alice), {{"title", "Mine"}});
    // Leaves out last_sync_date, which a successful download is expected to change.
    const auto own = [&] {
        return contents("modified_records")
               + client.scalar("SELECT qv_id || email || password FROM owner_info").text()
               + client.scalar("SELECT group_concat(name) FROM object_list").text();
    };
    const QString before = own();
    // Includes another letter case of a table name and a name that would break out of backquotes
    // if put into a statement.
    const Value tables =
        json(R"(["owner_info", "OWNER_INFO", "modified_records", "object_list", "x`; DROP TABLE y"])");
    alterReply("getUserData", [=](Value& page) {
        Value data;
        for (const QString& table : tables.texts())
            data.set(
                table,
                json(
                    R"({"numrows": 2, "fields": ["id", "email", "name"], "rows": [[101, "x", "x"], [1, "x", "x"]]})"));
        // The names arrive by three routes: as page data, in the reload list, and as deletions in
        // the getDeleted reply.
        page.set("data", data).set("reload", tables).set("deleted", "1");
    });
    replaceReply("getDeleted", R"({"owner_info": [101, 1], "modified_records": [1], "object_list": [1, 2]})");
    downloadOnly();

    EXPECT_EQ(own(), before);
    // Unknown tables are passed over without an issue, whereas asking for one by name through
    // getOne is answered with an error.
    EXPECT_TRUE(issues().isEmpty());
    EXPECT_EQ(getOne("owner_info", {101}).msg, "NO MODEL: owner_info");
}

TEST_F(Downloads, AMalformedPageAbortsAndChangesNothing)
{
    const QString before = contents("contacts") + storedDate("last_sync_date");
    // Several pages put a good row for 3001 before a bad one, so a row already read must be undone
    // too. The last page announces more without saying where to continue.
    for (
        const char* damage : {
            R"({"data": "text"})",
            R"({"data": null, "reload": ["contacts"]})",
            R"({"date": "soon"})",
            R"({"data": {"contacts": 5}})",
            R"({"data": {"contacts": {"numrows": 1, "fields": ["id"], "rows": {"a": 1}}}})",
            R"({"data": {"contacts": {"numrows": 1, "fields": ["title"], "rows": [["x"]]}}})",
            R"({"data": {"contacts": {"numrows": 1, "rows": [[3001, "x"]]}}})",
            R"({"data": {"contacts": {"numrows": 2, "fields": ["id", "title"], "rows": [[3001, "x"], [3002]]}}})",
            R"({"data": {"contacts": {"numrows": 2, "fields": ["id", "title"], "rows": [[3001, "x"], [-1, "x"]]}}})",
            R"({"more": 1, "completed": []})",
        }) {
        SCOPED_TRACE(damage);
        popups.forget();
        // Merging replaces just the named members, so the damage is the one thing wrong with an
        // otherwise normal page.
        alterReply("getUserData", [members = json(damage)](Value& page) { page.merge(members); });
        sync(true);
        expectAborted();
        // The date is part of the comparison because a page that was not stored has to be asked
        // for again.
        EXPECT_EQ(contents("contacts") + storedDate("last_sync_date"), before);
    }
}

TEST_F(Downloads, NumbersMayBeTextOrNumbersAndAnEmptyMapAList)
{
    const LocalId added = insert("contacts", {{"last_name", "Added"}});
    service.update("contacts", alice, {{"title", "New"}});
    service.remove("contacts", bob);
    alterReply("commit", [](Value& reply) {
        const Value& pair = reply["contacts"]["ids"].at(0);
        // Built before reply is assigned, because pair can refer into the old reply.
        const Value ids = Value::list(
            {Value::record({{"id", pair["id"].integer()}, {"offline_id", pair["offline_id"].integer()}})});
        reply = Value::record({{"contacts", Value::record({{"ids", ids}, {"conflicts", Value::list()}})}});
    });
    // Does the opposite of the commit reply: counts become text, and the flag deleted becomes a
    // number.
    alterReply("getUserData", [](Value& page) {
        Value data;
        for (const auto& [table, content] : page["data"].members())
            data.set(table, Value(content).set("numrows", content["numrows"].text()));
        page.set("data", data).set("total", page["total"].text()).set("deleted", 1);
        page.merge(json(R"({"more": "1", "completed": [], "continueFrom": "users", "continueOffset": "0"})"));
    });
    // Ends the download at the second page. The text "0" must count as no, though it is not empty.
    alterReply("getUserData", [](Value& page) { page.set("more", "0"); }, {.after = 1});
    replaceReply("getDeleted", R"({"contacts": [3002], "events": [], "expenses": {}})");
    sync();

    EXPECT_EQ(serverId("contacts", added),
              std::stoll(service.rows("contacts", {{"last_name", "Added"}}).at(0).at("id")));
    // The offset came as the text "0" and must go back as a number.
    EXPECT_EQ(backend.requests("getUserData").at(1)["continueOffset"], 0);
    EXPECT_EQ(local("contacts", localId("contacts", alice), "title"), "New");
    EXPECT_EQ(local("contacts", localId("contacts", bob), "status"), 0);
    EXPECT_EQ(logged(), 0);
    EXPECT_TRUE(popups.alerts.isEmpty());
}

TEST_F(Downloads, GetOneAnswersEveryIdAndNeverAsksForOneTwiceAtOnce)
{
    const ServerId hidden = service.insert("contacts", {{"last_name", "Hidden"}}, Reach::OnRequest);
    service.fail("getOne");
    // A failed request still answers its caller, and the id can be asked for again afterwards.
    EXPECT_TRUE(isConnectionFailure(getOne("contacts", {hidden})));

    const Answer<LocalIds> first;
    const Answer<LocalIds> second;
    // Forgets the failed request, so that the count below covers the two overlapping calls alone.
    service.clearRequests();
    service.stall("getOne");
    qvsync().getOne("contacts", {hidden, alice, 777777}, first.callback());
    // Asks for an id that the stalled request already carries, so this call must wait for that
    // reply instead of sending its own.
    qvsync().getOne("contacts", {hidden}, second.callback(), false);
    client.settle();
    EXPECT_EQ(backend.requests("getOne").size(), 1u);
    EXPECT_TRUE(popups.isLoading());

    service.release();
    const LocalIds answer = first.wait().data;
    // Each id asked for has an entry: the fetched row, the one already on the device, and 0 for
    // the one that was not found.
    EXPECT_EQ(
        answer,
        LocalIds({{hidden, localId("contacts", hidden)}, {alice, localId("contacts", alice)}, {777777, 0}}));
    EXPECT_EQ(second.wait().data.value(hidden), answer[hidden]);
    // Both callers share one stored row; a second insert would show up as 2.
    EXPECT_EQ(countRows("contacts WHERE last_name = 'Hidden'"), 1);
    EXPECT_FALSE(popups.isLoading());
}

} // namespace
} // namespace qv
