/*
 * Runs the commit stage of a sync against a test service: edits made on the device go into a log,
 * are sent in requests by table, and leave the log once a reply settles them with an id or a
 * conflict. The tests break that path at each point, by refused requests, lost or late replies,
 * sign-outs and restarts, and then check three places: the server's rows, the device's rows and
 * the log, which must end at zero. A request whose answer is unknown is repeated unchanged, and
 * that is what keeps records from being doubled and edits from being lost.
 */
#include "kit/Environment.h"
#include "sync/SyncFixture.h"

namespace qv {
namespace {

struct Commit : SyncFixture {
    /// Each request as its tables with their numbers of items.
    QStringList requestsSent()
    {
        // The tables appear in the order in which the request carries them, so the result also
        // shows what was sent before what.
        QStringList requests;
        for (const Value& request : backend.requests("commit")) {
            QStringList tables;
            for (const auto& [table, items] : request["data"].members())
                tables.append(table + " " + QString::number(items.size()));
            requests.append(tables.join(", "));
        }
        return requests;
    }

    // The number of the service's contacts with this name, which shows whether an insert arrived
    // once, twice or not at all.
    size_t onServerNamed(const char* lastName)
    {
        return service.rows("contacts", {{"last_name", lastName}}).size();
    }
};

TEST_F(Commit, OfflineChangesArriveInOrderAndInRequestsOfAtMost200)
{
    // Everything up to goOnline is only logged, so the order of the edits differs from the order
    // of sending that is checked below.
    client.goOffline();
    const LocalId event = localId("events", 5001);
    const LocalId mileage = insert("mileage", {{"date", "2025-06-18"}});
    update("events", event, {{"subject", "Moved"}});
    remove("contacts", localId("contacts", bob));
    // One edit makes all 449 contacts, and the first ten get an attendee. An attendee names two
    // records, so its contact and its event must be on the server before it.
    ASSERT_TRUE(succeeded(tryEdit([=](Edit& edit) {
        for (int number = 0; number < 449; ++number) {
            const LocalId contact = edit.insert("contacts", json(R"({"last_name": "Bulk"})"));
            if (number < 10)
                edit.insert("events_attendees",
                            Value::record({{"events_id", event}, {"contacts_id", contact}}));
        }
    })));
    client.goOnline();
    sync();

    // 449 new contacts and one deletion make 450 entries, hence 200, 200 and 50. The mileage and
    // the ten attendees fit in one request, because neither has to wait for the other.
    EXPECT_EQ(requestsSent(), QStringList({"contacts 200", "contacts 200", "contacts 50", "events 1",
                                           "mileage 1, events_attendees 10"}));
    EXPECT_EQ(remote("contacts", bob, "status"), "0");
    EXPECT_EQ(remote("events", 5001, "subject"), "Moved");
    EXPECT_EQ(remote("mileage", serverId("mileage", mileage), "date"), "2025-06-18");
    EXPECT_EQ(onServerNamed("Bulk"), 449u);
    EXPECT_EQ(countRows("contacts WHERE last_name = 'Bulk'"), 449);
    // The attendee must carry the contact's server id and not its local one; exactly one row with
    // the event and this id proves the translation.
    const std::string firstNew = service.rows("contacts", {{"last_name", "Bulk"}}).at(0).at("id");
    EXPECT_EQ(service.rows("events_attendees", {{"events_id", "5001"}, {"contacts_id", firstNew}}).size(),
              1u);
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, EachKindOfChangeHasItsShapeOnTheWire)
{
    const LocalId added =
        insert("contacts", {{"contact_accounts_id", localId("contact_accounts", lakeview)}});
    const LocalId changed = localId("contacts", alice);
    const LocalId deleted = localId("contacts", bob);
    const LocalId vanished = localId("contacts", 3003);
    update("contacts", changed, {{"first_name", "Alicia"}});
    remove("contacts", deleted);
    update("contacts", vanished, {{"title", "Gone"}});
    // The row goes without passing the log, so the commit finds an entry whose record no longer
    // exists.
    client.query({"DELETE FROM contacts WHERE id = ?", {vanished}});
    commit();

    const Value items = backend.requests("commit").at(0)["data"]["contacts"];
    // Items are keyed by local id, even for records that have a server id.
    const auto item = [&](LocalId id, const char* side) { return items[QString::number(id)][side]; };
    // A new record has no original. It goes with id 0 and its local id as offline_id, by which the
    // reply names it.
    EXPECT_EQ(item(added, "original"), "");
    EXPECT_EQ(item(added, "updated")["id"], 0);
    EXPECT_EQ(item(added, "updated")["offline_id"], added);
    // Links travel as server ids, though the device stores local ones.
    EXPECT_EQ(item(added, "updated")["contact_accounts_id"], lakeview);
    EXPECT_EQ(item(changed, "original")["first_name"], "Alice");
    EXPECT_EQ(item(changed, "updated")["id"], alice);
    // A deletion is told by status 0 in the original and an empty list as the update. An entry
    // whose row has vanished is sent with an empty update too.
    EXPECT_EQ(item(deleted, "original")["status"], 0);
    EXPECT_EQ(item(deleted, "updated"), Value::list());
    EXPECT_EQ(item(vanished, "original")["id"], 3003);
    EXPECT_EQ(item(vanished, "updated"), Value::list());
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, AnEditIsStampedOnTheServersClockWhateverTheDevicesZone)
{
    // The server's clock reads 09:00 on 18 June; the user keeps US Eastern time.
    const LocalId contact = localId("contacts", alice);
    // The devices lie 14 hours ahead of UTC, 12 hours behind it (the sign in Etc names is
    // reversed) and near it, so a stamp from the device's clock would show a wrong hour or day.
    // The names differ so that each round is a real change.
    const std::pair<const char*, const char*> devices[] = {
        {"Pacific/Kiritimati", "Alicia"}, {"Etc/GMT+12", "Alix"}, {"Europe/London", "Ali"}};
    for (const auto& [device, name] : devices) {
        const DeviceZone travelling(device);
        // Without this, at(0) below would still be the first round's request.
        service.clearRequests();
        update("contacts", contact, {{"first_name", name}});
        commit();
        const Value sent = backend.requests("commit").at(0)["data"]["contacts"][QString::number(contact)];
        const QString serverClock = QString::fromStdString(service.date());
        EXPECT_EQ(sent["updated"]["first_name"], name);
        EXPECT_EQ(sent["updated"]["last_modified_on"], serverClock) << device;
        // The device keeps the same stamp that it sent.
        EXPECT_EQ(client.scalar({"SELECT last_modified_on FROM contacts WHERE id = ?", {contact}}),
                  serverClock)
            << device;
    }
}

TEST_F(Commit, ConflictsAreCountedAndTheServersValueComesBack)
{
    const LocalId contact = localId("contacts", alice);
    update("contacts", contact, {{"title", "Mine"}});
    // The change on the server comes after the edit, so the original that the edit carries no
    // longer matches what the server holds.
    service.update("contacts", alice, {{"title", "Theirs"}});
    sync(true);
    EXPECT_EQ(popups.lastAlert(),
              "1 conflict detected. Your changes will not be accepted until the conflict is "
              "resolved in QuorVane CRM.");
    EXPECT_EQ(popups.titles, QStringList{"Notice"});
    EXPECT_TRUE(popups.notices.isEmpty());
    // The refused value does not stay on the device: the download of the same sync replaces it.
    EXPECT_EQ(local("contacts", contact, "title"), "Theirs");

    // A conflict of a run that is cut short is reported by the next one.
    update("contacts", contact, {{"title", "Mine"}});
    update("events", localId("events", 5001), {{"subject", "Mine"}});
    service.update("contacts", alice, {{"title", "Theirs again"}});
    service.update("events", 5001, {{"subject", "Theirs"}});
    // Contacts and events go in separate requests, so the first reply with its conflict is taken
    // while the second is held back.
    service.stallReply("commit", {.after = 1});
    commit();
    // Quitting leaves the first conflict counted but not yet told. The run after the next sign-in
    // adds the event's, which makes the 2 in the message.
    client.quit();
    service.release();
    client.launch();
    client.signIn();
    EXPECT_THAT(popups.lastAlert(), Says("2 conflicts detected. Your changes will not be accepted until the "
                                         "conflicts are resolved"));
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, AConflictInAReplyThatWasReadIsToldHoweverTheStageEnds)
{
    // Each way to end the stage after its first reply, and before the second is taken. The map
    // runs them in the order of their names, not as written here, so no ending may rely on
    // another.
    const std::map<std::string, std::function<void()>> endings{
        {"the connection breaks on the next request",
         [&] {
             service.fail("commit", {.after = 1});
             commit();
             EXPECT_THAT(popups.lastAlert(), Says("Internet connection"));
         }},
        {"the user signs out while the next reply is on its way",
         [&] {
             // The reply is held back across the sign-out and comes only when the next sign-in is
             // already under way.
             service.stallReply("commit", {.after = 1});
             commit();
             client.signOut();
             client.signIn();
             service.release();
         }},
        {"the user begins to sign out as the first reply comes",
         [&] {
             bool signingOut = false;
             // This hook runs while the first commit reply is being handled. The exchange lets
             // only that reply start the sign-out, since a later one would disturb the new
             // sign-in.
             client.watchReplies = [&](const HttpRequest& request, const QByteArray&, bool read) {
                 EXPECT_TRUE(read);
                 if (request.url.path().endsWith("/commit") && !std::exchange(signingOut, true))
                     client.app().signOut();
             };
             commit();
             // The hook refers to signingOut, a local variable, so it must be gone before this
             // function returns.
             client.watchReplies = {};
             ASSERT_FALSE(client.app().signedIn());
             client.signIn();
         }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        // The server keeps its state between the rounds, so each needs texts of its own for its
        // edits to be changes and its counts to start from nothing.
        const QString mine = "Mine, " + QString::fromStdString(name);
        const QString newName = "New, " + QString::fromStdString(name);
        // The accounts are sent before the contact, which gives the stage its two requests: the
        // conflict and the new id come with the first, and the contact's title is what remains.
        update("contact_accounts", localId("contact_accounts", lakeview), {{"notes", mine}});
        const LocalId added = insert("contact_accounts", {{"name", newName}});
        update("contacts", localId("contacts", alice), {{"title", mine}});
        service.update("contact_accounts", lakeview, {{"notes", "Theirs, " + name}});
        popups.forget();
        service.clearRequests();
        // The first reply brings the new account's id and the conflict; the stage ends before the next.
        ending();
        EXPECT_NE(serverId("contact_accounts", added), 0);

        sync();
        // The reply was stored, not only its request repeated.
        EXPECT_EQ(std::ranges::count_if(
                      backend.requests("commit"),
                      [](const Value& request) { return request["data"].has("contact_accounts"); }),
                  1);
        // Told once in all: neither forgotten with the ended stage nor repeated by the next run.
        EXPECT_EQ(popups.alerts.filter("conflict").size(), 1) << popups.alerts.join("\n").toStdString();
        EXPECT_THAT(popups.alerts.join("\n"), Says("1 conflict detected"));
        EXPECT_EQ(service.rows("contact_accounts", {{"name", newName.toStdString()}}).size(), 1u);
        EXPECT_EQ(remote("contacts", alice, "title"), mine.toStdString());
        EXPECT_EQ(logged(), 0);
    }
}

// A reply that comes back once the user has signed out belongs to a sign-in that has ended: the client drops
// it and sends the same entries again, and the answer to that says whether anything was refused.
TEST_F(Commit, AReplyAfterASignOutIsDroppedAndTheRepeatDecides)
{
    // In both rounds the first request meets a conflict. They differ in what the server holds when
    // the repeat arrives.
    struct Case {
        const char* name;
        bool refused;
    };
    for (const Case& order : {Case{"the first request is refused, and the repeat taken", false},
                              Case{"the first request is refused, and so is the repeat", true}}) {
        SCOPED_TRACE(order.name);
        // A new account for each round, so that the notes start without the other round's text.
        const ServerId account = service.insert("contact_accounts", {{"name", order.name}});
        sync();
        const QString newName = QString("New ") + (order.refused ? "refused" : "taken");
        update("contact_accounts", localId("contact_accounts", account), {{"notes", "Mine"}});
        const LocalId added = insert("contact_accounts", {{"name", newName}});
        service.update("contact_accounts", account, {{"notes", "Theirs"}});
        // The service acts on the request and holds back only the answer, so the new account
        // already exists there when the user signs out.
        service.stallReply("commit");
        QStringList dropped;
        // Only replies that the client did not read are collected, which shows that the answer was
        // really thrown away.
        client.watchReplies = [&](const HttpRequest& request, const QByteArray& reply, bool read) {
            if (!read && request.url.path().endsWith("/commit"))
                dropped.append(QString::fromUtf8(reply));
        };
        commit();
        client.signOut();
        popups.forget();
        client.signIn();
        // As on another device, before the repeat, which waits for the first request to end.
        if (!order.refused)
            service.update("contact_accounts", account, {{"notes", ""}});
        // Blank notes are what the edit started from, so in the round that cleared them the repeat
        // finds its original again and is taken; in the other round it still finds "Theirs".
        service.release();
        client.settle();

        ASSERT_EQ(dropped.size(), 1);
        // The dropped reply held both a conflict and the new id, so neither may reach the user or
        // the database from it.
        EXPECT_THAT(dropped[0], Says(R"("fields":["notes"])"));
        EXPECT_THAT(dropped[0], Says((R"("offline_id":")" + std::to_string(added) + '"').c_str()));
        EXPECT_EQ(popups.alerts.filter("conflict"),
                  order.refused ? QStringList{"1 conflict detected. Your changes will not be accepted until "
                                              "the conflict is resolved in QuorVane CRM."}
                                : QStringList());
        EXPECT_EQ(remote("contact_accounts", account, "notes"), order.refused ? "Theirs" : "Mine");
        EXPECT_NE(serverId("contact_accounts", added), 0);
        // The new account was sent twice, and the server still has it once.
        EXPECT_EQ(service.rows("contact_accounts", {{"name", newName.toStdString()}}).size(), 1u);
        EXPECT_EQ(logged(), 0);
        client.watchReplies = {};
    }
}

TEST_F(Commit, ARelationToANewRecordFollowsOnceThatHasItsId)
{
    // Each link here points at a record that is just as new, and the event and the expense point
    // at each other, so no order of sending could supply all the ids at once. The records must go
    // first, and a link follows in a later request of the same commit.
    const LocalId branch = insert("contact_accounts", {{"name", "Branch"}});
    const LocalId parent = insert("contact_accounts", {{"name", "Parent"}});
    const LocalId event = insert("events", {{"subject", "Lunch"}});
    const LocalId bill = insert("expenses", {{"events_id", event}});
    update("contact_accounts", branch, {{"contact_accounts_id", parent}});
    update("events", event, {{"expenses_id", bill}});
    commit();

    // The server's rows hold ids as text, hence the conversion.
    const auto idText = [&](const char* table, LocalId id) { return std::to_string(serverId(table, id)); };
    EXPECT_EQ(remote("contact_accounts", serverId("contact_accounts", branch), "contact_accounts_id"),
              idText("contact_accounts", parent));
    EXPECT_EQ(remote("events", serverId("events", event), "expenses_id"), idText("expenses", bill));
    EXPECT_EQ(remote("expenses", serverId("expenses", bill), "events_id"), idText("events", event));
    EXPECT_EQ(logged(), 0);
    EXPECT_TRUE(popups.alerts.isEmpty());
}

TEST_F(Commit, ARelationThatWaitsSurvivesAFailureADownloadAndARestart)
{
    const LocalId event = insert("events", {{"subject", "Lunch"}});
    const LocalId bill = insert("expenses", {{"business_purpose", "Lunch"}});
    update("events", event, {{"expenses_id", bill}});
    // The event arrives without its link and the request after it fails, so the link exists only
    // on the device when the download runs.
    service.fail("commit", {.after = 1});
    sync();
    // The server's event has no expense yet; taking over that value would erase the link.
    EXPECT_EQ(local("events", event, "expenses_id"), bill);

    client.restart();
    // The link has to come from the database now, as nothing in memory has survived.
    client.signIn();
    EXPECT_EQ(remote("events", serverId("events", event), "expenses_id"),
              std::to_string(serverId("expenses", bill)));
    EXPECT_EQ(logged(), 0);
}

// Another device deletes a new record while the answer to its insert is lost: the deletion names an id that
// the device does not know yet, and the repeat is answered with that very id.
TEST_F(Commit, ARecordDeletedElsewhereBeforeTheAnswerToItsInsertIsStoredLeavesTheDevice)
{
    sync();
    const LocalId event = insert("events", {{"subject", "Gone"}});
    // The id that the server gave is known to the test from the helper, but not to the device,
    // whose reply was lost.
    service.remove("events", commitLosingTheReply("events", {{"subject", "Gone"}}));

    // The deletion comes down first and matches no row by its id. It must still take effect once
    // the repeat links that id to the local event.
    downloadOnly();
    commit();
    sync();
    EXPECT_EQ(countRows(Sql("events WHERE id = ? AND status = 1", {event})), 0);
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, ARequestWithoutAnswerIsRepeatedBeforeTheEditsMadeSince)
{
    const LocalId contact = localId("contacts", alice);
    // Three kinds of later edit are prepared: a change to a new record, the deletion of a new
    // record, and a change to a known one.
    const LocalId edited = insert("contacts", {{"last_name", "Edited"}, {"title", "First"}});
    const LocalId deleted = insert("contacts", {{"last_name", "Deleted"}});
    update("contacts", contact, {{"first_name", "Alicia"}});
    service.loseReply("commit");
    commit();

    update("contacts", edited, {{"title", "Second"}});
    remove("contacts", deleted);
    // This returns the name to what the server had at the start, but the lost request has changed
    // it there, so the edit must still be sent.
    update("contacts", contact, {{"first_name", "Alice"}});
    popups.forget();
    commit();

    const Rows requests = backend.requests("commit");
    // The lost request, its repeat and the edits made since. Mixing those edits into the repeat
    // would leave it open which content the server had taken.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1]["data"], requests[0]["data"]);
    EXPECT_EQ(onServerNamed("Edited"), 1u);
    EXPECT_EQ(remote("contacts", serverId("contacts", edited), "title"), "Second");
    EXPECT_EQ(onServerNamed("Deleted"), 0u);
    EXPECT_EQ(remote("contacts", alice, "first_name"), "Alice");
    // The later edits are compared with what the repeat sent, so the device's own change is not
    // taken for somebody else's.
    EXPECT_TRUE(popups.alerts.isEmpty());
}

TEST_F(Commit, ARepeatCarriesTheOriginalThatWasSentThoughALinkSetBackFromHasItsIdSince)
{
    // The contact is linked to a new account and back, so that its original names the account it replaced,
    // which has no server id when the request first goes: the account's request is refused, and the reply to
    // the contact's is lost.
    const LocalId contact = localId("contacts", alice);
    const LocalId account = insert("contact_accounts", {{"name", "New"}});
    update("contacts", contact, {{"contact_accounts_id", account}});
    update("contacts", contact, {{"contact_accounts_id", localId("contact_accounts", lakeview)}});
    // The first request, with the accounts, is refused, and the second, with the contact, is taken
    // but its reply is lost.
    service.failWith("commit", "Busy");
    service.loseReply("commit", {.after = 1});
    commit();
    service.update("contacts", alice, {{"contact_accounts_id", std::to_string(lakeview + 2)}});
    popups.forget();
    // By the time of the repeat the new account may have its server id. An original worked out
    // afresh would then name it and differ from the one sent before.
    commit();
    commit();

    // Only the contact's part is compared, since the requests with accounts in between are
    // expected to differ.
    Rows sent;
    for (const Value& request : backend.requests("commit")) {
        if (request["data"].has("contacts"))
            sent.push_back(request["data"]["contacts"]);
    }
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[1], sent[0]) << "the repeat is what went first";
    EXPECT_NE(serverId("contact_accounts", account), 0);
    // Both commits together tell of one conflict, and the other device's link stays.
    EXPECT_EQ(popups.alerts.filter("1 conflict").size(), 1u) << popups.alerts.join("; ").toStdString();
    EXPECT_EQ(remote("contacts", alice, "contact_accounts_id"), std::to_string(lakeview + 2));
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, ARequestSentBeforeItsOriginalWasKeptIsRepeatedAsBefore)
{
    const LocalId contact = localId("contacts", alice);
    update("contacts", contact, {{"title", "Repeated"}});
    // Rebuilds the table of sent requests with a record but no original, and marks the contact's
    // entry as sent but not answered.
    client.query("DROP TABLE sent_records");
    client.query(
        "CREATE TABLE sent_records (object TEXT, rec_id INTEGER, record TEXT, refusals INTEGER NOT NULL "
        "DEFAULT 0, PRIMARY KEY (object, rec_id))");
    // The table and id are the same for every row selected, so this works only while the log has a
    // single entry; a second would break the primary key.
    client.query({"INSERT INTO sent_records (object, rec_id, record) SELECT 'contacts', ?, record FROM "
                  "modified_records",
                  {contact}});
    update("contacts", contact, {{"title", "Later"}});
    commit();
    commit();

    const Rows requests = backend.requests("commit");
    // First the request as it was recorded, with the title of the copied record and neither of the
    // two edits, and then the latest title.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["data"]["contacts"][QString::number(contact)]["updated"]["title"],
              "Medical Director");
    EXPECT_EQ(remote("contacts", alice, "title"), "Later");
    EXPECT_EQ(logged(), 0);
}

// The edit that docs/change-log.md follows: a lost reply, a second edit, the repeat, and, when another device
// changed the title meanwhile, the conflicts that the user is told of.
TEST_F(Commit, AnEditWhoseReplyIsLostIsRepeatedAndThenCarriesTheNextEdit)
{
    // The second round starts from the title "Head" that the first left behind, so it covers an
    // edit whose text the server has had before.
    for (const bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "changed elsewhere" : "changed nowhere else");
        const LocalId contact = localId("contacts", alice);
        service.clearRequests();

        update("contacts", contact, {{"title", "Chief"}});
        commitLosingTheReply("contacts", {{"title", "Chief"}});
        popups.forget();
        update("contacts", contact, {{"title", "Head"}});
        // The change falls between the lost request and its repeat, so both the repeat and the
        // edit after it find a title they did not start from: two conflicts.
        if (elsewhere)
            service.update("contacts", alice, {{"title", "Director"}});
        commit();

        const Rows requests = backend.requests("commit");
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[1]["data"], requests[0]["data"]) << "the repeat is what went first";
        const Value third = requests[2]["data"]["contacts"][QString::number(contact)];
        // The next edit starts from the title that was sent, not from the one before it. Otherwise
        // the server would hold "Chief" against an older original and report a conflict with the
        // device's own change.
        EXPECT_EQ(third["original"]["title"], "Chief");
        EXPECT_EQ(third["updated"]["title"], "Head");
        EXPECT_EQ(logged(), 0);
        if (elsewhere) {
            EXPECT_EQ(popups.lastAlert(), "2 conflicts detected. Your changes will not be accepted until the "
                                          "conflicts are resolved in QuorVane CRM.");
            sync();
            EXPECT_EQ(local("contacts", contact, "title"), "Director");
        } else {
            EXPECT_TRUE(popups.alerts.isEmpty()) << popups.alerts.join("; ").toStdString();
            EXPECT_EQ(remote("contacts", alice, "title"), "Head");
        }
    }
}

TEST_F(Commit, AnInsertWithoutAnswerIsNotDoubledByTheDownload)
{
    const LocalId contact = insert("contacts", {{"last_name", "Once"}});
    service.loseReply("commit");
    // The same sync sends the contact, loses the answer and then downloads the row the server made
    // of it, which the device must recognise as its own.
    sync();
    EXPECT_EQ(countRows("contacts WHERE last_name = 'Once'"), 1);

    // The repeat now brings the id, and still no second row may appear on either side.
    sync();
    EXPECT_EQ(countRows("contacts WHERE last_name = 'Once'"), 1);
    EXPECT_EQ(remote("contacts", serverId("contacts", contact), "last_name"), "Once");
}

TEST_F(Commit, ACopyThatTheServerHasChangedMergesIntoTheOriginal)
{
    const LocalId original = insert("contacts", {{"last_name", "Once"}, {"first_name", "A"}});
    const ServerId id = commitLosingTheReply("contacts", {{"last_name", "Once"}});
    // This makes the server's row differ from what the device sent, so the download cannot match
    // the two and stores a second row.
    service.update("contacts", id, {{"first_name", "B"}});
    downloadOnly();
    const LocalId copy = localId("contacts", id);
    // Both rows are edited and a third record points at the copy, so the merge has to carry over
    // edits as well as links.
    update("contacts", original, {{"title", "On the original"}});
    update("contacts", copy, {{"city", "On the copy"}});
    const LocalId attendee = insert("events_attendees", {{"contacts_id", copy}});
    popups.forget();
    commit();

    // A single row remains. It has the local id of the original, which the device may already
    // refer to, and the first name that the server holds.
    EXPECT_EQ(client.scalar("SELECT group_concat(id || first_name) FROM contacts WHERE last_name = 'Once'"),
              QString::number(original) + "B");
    EXPECT_EQ(remote("contacts", id, "title"), "On the original");
    EXPECT_EQ(remote("contacts", id, "city"), "On the copy");
    // The attendee was made with the copy's local id, which no longer exists after the merge.
    EXPECT_EQ(remote("events_attendees", serverId("events_attendees", attendee), "contacts_id"),
              std::to_string(id));
    EXPECT_EQ(logged(), 0);
    EXPECT_TRUE(popups.alerts.isEmpty());
}

TEST_F(Commit, ALinkToACopyThatIsMergedBeforeTheLinkIsStoredReachesTheServer)
{
    // The reply to a new account is lost, and the server's copy, changed meanwhile, comes down beside it.
    const LocalId original = insert("contact_accounts", {{"name", "Twice"}, {"notes", "First"}});
    const LocalId contact = localId("contacts", alice);
    // The contact has an entry in the log already, so the link below joins an edit that is
    // waiting.
    update("contacts", contact, {{"title", "Logged"}});
    const ServerId id = commitLosingTheReply("contact_accounts", {{"name", "Twice"}});
    service.update("contact_accounts", id, {{"notes", "Changed"}});
    downloadOnly();
    const LocalId copy = localId("contact_accounts", id);
    // The test means nothing unless the download has really made a second row.
    ASSERT_NE(copy, original);

    // The user links the contact to the copy that a list showed, while the commit that merges the copy into
    // the original is on its way: the edit waits for the commit, and is stored after the merge.
    tick();
    service.stall("commit");
    qvsync().startDataCommit();
    client.settle();
    // The update is started but not waited for, since it cannot finish until the service lets the
    // commit go on.
    const Answer<> linked = startUpdate("contacts", contact, {{"contact_accounts_id", copy}});
    service.release();
    EXPECT_TRUE(succeeded(linked.wait()));
    popups.forget();
    commit();

    // The link was asked for by an id that the merge has removed, and it must end at the row that
    // took its place.
    EXPECT_EQ(local("contacts", contact, "contact_accounts_id"), original);
    EXPECT_EQ(remote("contacts", alice, "contact_accounts_id"), std::to_string(id));
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, ARequestThatTheServerStillHoldsIsNotRepeatedBeforeItEnds)
{
    const LocalId contact = localId("contacts", alice);
    // Clears the link first, so that the link set below is a real change and the final value is
    // distinct from it.
    update("contacts", contact, {{"contact_accounts_id", 0}});
    commit();
    ASSERT_EQ(remote("contacts", alice, "contact_accounts_id"), "0");

    // The server holds the request that links the contact, and acts on it only after the user has signed
    // in again and cleared the link.
    service.stall("commit");
    update("contacts", contact, {{"contact_accounts_id", localId("contact_accounts", lakeview)}});
    commit();
    // Signing out ends the client's wait, but the service still has the request and will act on it
    // later.
    client.signOut();
    client.signIn();
    update("contacts", contact, {{"contact_accounts_id", 0}});
    // This commit has to wait for the held request. If it went ahead, the old request would be the
    // last to arrive and would set the link again.
    commit();
    service.release();
    client.settle();
    commit();

    EXPECT_EQ(remote("contacts", alice, "contact_accounts_id"), "0");
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, AFieldSetBackToWhatTheServerHadIsStillTheUsersEdit)
{
    // The user links the contact to another account and back: to one that the server holds, or to one that
    // is new on the device, which has no server id yet, so that in server form it names no account.
    const struct {
        // 0 stands for a contact with no account, so setting back also covers an empty field.
        ServerId before;
        bool toNewAccount;
    } cases[] = {{lakeview + 1, false}, {0, false}, {lakeview + 1, true}, {0, true}};
    for (const auto& [before, toNewAccount] : cases) {
        for (const bool changedMeanwhile : {false, true}) {
            SCOPED_TRACE(toNewAccount ? "set back from a new account" : "set back from a known account");
            SCOPED_TRACE("the server had " + std::to_string(before));
            SCOPED_TRACE(changedMeanwhile ? "another device changed the field meanwhile" : "nobody else did");
            // Each round first brings the server and the device to the same known link, whatever
            // the round before left.
            service.update("contacts", alice, {{"contact_accounts_id", std::to_string(before)}});
            sync();
            const LocalId contact = localId("contacts", alice);
            const LocalId replaced = toNewAccount ? insert("contact_accounts", {{"name", "New"}})
                                                  : localId("contact_accounts", lakeview);
            update("contacts", contact, {{"contact_accounts_id", replaced}});
            // After the two updates the field is equal to what the server had, yet the user has
            // touched it, so the entry must not shrink to nothing.
            update("contacts", contact,
                   {{"contact_accounts_id", before ? localId("contact_accounts", before) : 0}});
            if (changedMeanwhile)
                service.update("contacts", alice, {{"contact_accounts_id", std::to_string(lakeview + 2)}});
            // The download may bring another device's link while the edit waits, and must not put
            // it over the user's choice.
            downloadOnly();
            EXPECT_EQ(
                serverId("contact_accounts", local("contacts", contact, "contact_accounts_id").integer()),
                before);

            popups.forget();
            commit();
            // The user's choice is still compared with the server: untouched elsewhere it passes
            // quietly, otherwise it is a conflict and the other device's value stays.
            EXPECT_EQ(popups.alerts.filter("conflict").size(), changedMeanwhile ? 1 : 0);
            EXPECT_EQ(remote("contacts", alice, "contact_accounts_id"),
                      std::to_string(changedMeanwhile ? lakeview + 2 : before));
            EXPECT_EQ(logged(), 0);
        }
    }
}

// The harder form of the case above: an account whose parent is another account. Both are in one
// table, so the new parent and the link that was set back travel together.
struct SetBackParent : Commit {
    // The local id of the account under test, set by setBackFromANewAccount, which must run before
    // the id is used.
    LocalId account = 0;

    /// Points the account's parent at a new account and back, so that the new one goes in the same request
    /// and gets its id only with the answer.
    void setBackFromANewAccount(ServerId parent)
    {
        service.update("contact_accounts", lakeview, {{"contact_accounts_id", std::to_string(parent)}});
        sync();
        account = localId("contact_accounts", lakeview);
        update("contact_accounts", account,
               {{"contact_accounts_id", insert("contact_accounts", {{"name", "New"}})}});
        update("contact_accounts", account,
               {{"contact_accounts_id", parent ? localId("contact_accounts", parent) : 0}});
    }
    std::string parentOnServer() { return remote("contact_accounts", lakeview, "contact_accounts_id"); }
};

TEST_F(SetBackParent, IsStillTheUsersEditWhenTheAccountItReplacedIsNew)
{
    // 0 is a real value here, meaning no parent, so a change by nobody needs a number of its own.
    const ServerId nobody = -1;
    const struct {
        ServerId parent;
        ServerId elsewhere;
    } cases[] = {{0, lakeview + 1}, {lakeview + 1, 0}, {lakeview + 1, lakeview + 2}, {lakeview + 1, nobody}};
    for (const auto& [parent, elsewhere] : cases) {
        SCOPED_TRACE("the server had " + std::to_string(parent) + ", another device set "
                     + std::to_string(elsewhere));
        setBackFromANewAccount(parent);
        if (elsewhere != nobody)
            service.update("contact_accounts", lakeview,
                           {{"contact_accounts_id", std::to_string(elsewhere)}});
        popups.forget();
        commit();
        // Going from no parent to one, from one to none, and from one to another must each count
        // as a change elsewhere.
        EXPECT_EQ(popups.alerts.filter("1 conflict").size(), elsewhere == nobody ? 0 : 1)
            << popups.alerts.join("; ").toStdString();
        EXPECT_EQ(parentOnServer(), std::to_string(elsewhere == nobody ? parent : elsewhere));
        EXPECT_EQ(logged(), 0);
    }
}

TEST_F(SetBackParent, GivesWayToWhatTheUserDidNext)
{
    setBackFromANewAccount(0);
    // The set-back has been sent, but the device does not know how it ended.
    commitLosingTheReply("contact_accounts", {{"name", "New"}, {"status", "1"}});
    // A third parent replaces the choice while the repeat is still due. The repeat goes first and
    // the new parent after it, with no conflict between the two.
    update("contact_accounts", account, {{"contact_accounts_id", localId("contact_accounts", lakeview + 2)}});
    popups.forget();
    commit();
    EXPECT_TRUE(popups.alerts.filter("conflict").isEmpty()) << popups.alerts.join("; ").toStdString();
    EXPECT_EQ(parentOnServer(), std::to_string(lakeview + 2));
    EXPECT_EQ(logged(), 0);

    // The same start, but now the account is deleted before anything is sent, and the deletion
    // must win over the pending link.
    setBackFromANewAccount(0);
    remove("contact_accounts", account);
    commit();
    EXPECT_EQ(remote("contact_accounts", lakeview, "status"), "0");
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, AFieldSetBackAndThenChangedAgainIsAnOrdinaryEdit)
{
    service.update("contacts", alice, {{"contact_accounts_id", std::to_string(lakeview + 1)}});
    sync();
    const LocalId contact = localId("contacts", alice);
    // Away from the server's value, back to it, and on to a third. The middle step must leave no
    // mark that turns the last into a conflict.
    for (const ServerId account : {lakeview, lakeview + 1, lakeview + 2})
        update("contacts", contact, {{"contact_accounts_id", localId("contact_accounts", account)}});
    commit();
    EXPECT_TRUE(popups.alerts.filter("conflict").isEmpty());
    EXPECT_EQ(remote("contacts", alice, "contact_accounts_id"), std::to_string(lakeview + 2));
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, ASettledSetBackIsForgottenWithItsEntry)
{
    const LocalId contact = localId("contacts", alice);
    // Away and back, and committed: the server has confirmed the link, so nothing about it should
    // remain.
    update("contacts", contact, {{"contact_accounts_id", localId("contact_accounts", lakeview + 1)}});
    update("contacts", contact, {{"contact_accounts_id", localId("contact_accounts", lakeview)}});
    commit();
    ASSERT_EQ(logged(), 0);

    // Another device moves the contact, and the user, not having heard of it, edits another field.
    service.update("contacts", alice, {{"contact_accounts_id", std::to_string(lakeview + 2)}});
    // Only the title is edited now. If the old set-back were still kept, the link would go along
    // as the user's choice and meet the other device's change as a conflict.
    update("contacts", contact, {{"title", "Chief"}});
    popups.forget();
    commit();
    EXPECT_TRUE(popups.alerts.filter("conflict").isEmpty()) << popups.alerts.join("; ").toStdString();
    EXPECT_EQ(remote("contacts", alice, "contact_accounts_id"), std::to_string(lakeview + 2));
    EXPECT_EQ(remote("contacts", alice, "title"), "Chief");
}

TEST_F(Commit, ContentThatTheServerKeepsRefusingCanBeCorrected)
{
    const LocalId contact = insert("contacts", {{"last_name", "Wrong"}});
    // The service refuses as often as the loop below commits, so it would take the sixth request.
    service.failWith("commit", "Bad name", {.times = 5});
    for (int attempt = 0; attempt < 5; ++attempt)
        commit();
    update("contacts", contact, {{"last_name", "Right"}});
    service.clearRequests();
    commit();
    // Content that was sent is normally repeated unchanged. After these refusals the corrected
    // name must replace it, or the record could never get through.
    EXPECT_THAT(json_encode(backend.requests("commit").at(0)), Says("Right"));
}

TEST_F(Commit, AReplyThatSettlesNothingAbortsAndKeepsTheLog)
{
    const LocalId contact = insert("contacts", {{"last_name", "Kept"}});
    // A named variable, because the list below holds only a pointer into its bytes.
    const QByteArray takenId =
        R"({"contacts": {"ids": [{"id": 3001, "offline_id": )" + QByteArray::number(contact) + "}]}}";
    // Replies that are well formed but settle nothing for the new contact: no table, another
    // table, empty lists, a table that was not sent, and an id from the server that the device
    // must not accept for it.
    for (const char* reply :
         {"[]", R"({"events": {"ids": []}})", R"({"contacts": {"ids": [], "conflicts": []}})",
          R"({"owner_info": {"ids": [{"id": 7, "offline_id": 1}]}})", takenId.data()}) {
        SCOPED_TRACE(reply);
        popups.forget();
        service.clearRequests();
        replaceReply("commit", reply);
        commit();
        expectAborted();
        // One request and no more: sending again at once what such a reply left open would never
        // end.
        EXPECT_EQ(backend.requests("commit").size(), 1u);
        EXPECT_EQ(logged(), 1);
    }
    // The reply about owner_info offered an id for a row that nobody had sent, and it must not be
    // written.
    EXPECT_EQ(client.scalar("SELECT qv_id FROM owner_info"), qvservice::managerId);
    // With an honest reply the same entry goes through, and the five attempts have left one
    // contact on the server.
    commit();
    EXPECT_EQ(onServerNamed("Kept"), 1u);
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, AnEntryThatTheServerNeverSettlesKeepsNoOtherTableWaiting)
{
    // Each rewrite leaves the replies to other tables alone.
    const std::map<std::string, qvservice::Rewrite> keepsOut{
        {"answers a new contact with neither an id nor a conflict",
         [](const std::string& body) {
             // Only the part about contacts is blanked, and the rest of the reply is passed on as
             // the service wrote it.
             Value reply = json_decode(body.c_str()).data;
             Value data = reply["data"];
             if (data.has("contacts"))
                 data.set("contacts", json(R"({"ids": [], "conflicts": []})"));
             return json_encode(reply.set("data", data)).toStdString();
         }},
        {"refuses every request with contacts",
         [](const std::string& body) {
             // The quotes are part of the search, so the table is found but a field such as
             // contacts_id is not.
             return body.find(R"("contacts")") == std::string::npos
                        ? body
                        : std::string(R"({"errorno": "Unknown contact", "data": []})");
         }},
    };
    for (const auto& [name, rewrite] : keepsOut) {
        SCOPED_TRACE(name);
        // The first seven letters, "answers" or "refuses", keep the names of the two rounds apart.
        const QString lastName = "Kept out " + QString::fromStdString(name).left(7);
        const LocalId contact = insert("contacts", {{"last_name", lastName}});
        const LocalId bill = insert("expenses", {{"business_purpose", "Lunch " + lastName}});
        const LocalId trip = insert("mileage", {{"date", "2025-06-18"}});
        const LocalId attendee =
            insert("events_attendees", {{"events_id", localId("events", 5001)}, {"contacts_id", contact}});
        popups.forget();
        service.rewrite("commit", rewrite, qvservice::always);
        // The second run shows that the stuck entry neither blocks the others nor grows in number
        // when it is met again.
        for (int run = 0; run < 2; ++run) {
            service.clearRequests();
            commit();
            expectAborted();
            EXPECT_EQ(serverId("contacts", contact), 0);
            // The attendee is on the server, and waits for the contact.
            EXPECT_NE(serverId("events_attendees", attendee), 0);
            // The contact itself and the attendee's link to it.
            EXPECT_EQ(logged(), 2);
            EXPECT_THAT(issues().join("\n"), Says("SyncUpdates"));
        }
        // These two do not depend on the contact, so they must arrive although the stage ends as
        // aborted.
        EXPECT_EQ(remote("expenses", serverId("expenses", bill), "business_purpose"),
                  "Lunch " + lastName.toStdString());
        EXPECT_EQ(remote("mileage", serverId("mileage", trip), "date"), "2025-06-18");

        // The contact goes with the next run that the service lets through, and only once.
        service.clearFaults();
        popups.forget();
        sync();
        EXPECT_TRUE(popups.alerts.isEmpty());
        EXPECT_EQ(service.rows("contacts", {{"last_name", lastName.toStdString()}}).size(), 1u);
        EXPECT_NE(serverId("contacts", contact), 0);
        // Once the contact has its id, the link that waited for it follows in the same sync.
        EXPECT_EQ(remote("events_attendees", serverId("events_attendees", attendee), "contacts_id"),
                  std::to_string(serverId("contacts", contact)));
        EXPECT_EQ(logged(), 0);
    }
}

TEST_F(Commit, OfTwoIdsForOneNewRecordTheFirstCounts)
{
    const LocalId contact = insert("contacts", {{"last_name", "Twice"}});
    alterReply("commit", [contact](Value& data) {
        Value ids = data["contacts"]["ids"];
        // The false id is added behind the true one for the same offline_id; taking the last would
        // tie the contact to a record that does not exist.
        ids.append(Value::record({{"id", 999999}, {"offline_id", contact}}));
        data.set("contacts", Value(data["contacts"]).set("ids", ids));
    });
    commit();

    const std::string given = service.rows("contacts", {{"last_name", "Twice"}}).at(0).at("id");
    EXPECT_EQ(std::to_string(serverId("contacts", contact)), given);
    // The second id is ignored but not in silence: it is reported to the service's log.
    EXPECT_THAT(json_encode(Value::listOf(backend.requests("appLog"))), Says("999999"));
    EXPECT_EQ(logged(), 0);
    EXPECT_TRUE(popups.alerts.isEmpty());
}

TEST_F(Commit, ANewRecordIsSettledOnlyByItsIdOrAConflictOfItsOwn)
{
    const LocalId kept = insert("contacts", {{"last_name", "Kept"}});
    const LocalId refused = insert("contacts", {{"last_name", "Refused"}});
    // The reply names only one of the two records, and as a conflict. The other is not mentioned
    // and must stay in the log.
    const QByteArray reply = R"({"contacts": {"ids": [], "conflicts": [{"offline_id": ")"
                             + QByteArray::number(refused) + R"(", "fields": ["last_name"]}]}})";
    replaceReply("commit", reply);
    // The next request of the stage sends the record again, and the service knows it.
    commit();
    // The service had stored the record before its reply was replaced, so sending it again returns
    // the id without a second row.
    EXPECT_EQ(onServerNamed("Kept"), 1u);
    EXPECT_NE(serverId("contacts", kept), 0);
    EXPECT_EQ(logged(), 0);
}

TEST_F(Commit, ALocalFailureAbortsTheStageButNotTheDownload)
{
    // An entry for a table the client does not know, which fails on the device before anything is
    // sent.
    client.query("INSERT INTO modified_records (rec_id, object, record) VALUES (1, 'unheard_of', '')");
    service.update("contacts", alice, {{"title", "New"}});
    sync(true);

    expectAborted();
    EXPECT_THAT(issues(),
                testing::ElementsAre(testing::AllOf(Says("SyncUpdates"), Says("NO MODEL: unheard_of"))));
    // The failure is confined to the commit, so the other device's title still comes down in the
    // same sync.
    EXPECT_EQ(local("contacts", localId("contacts", alice), "title"), "New");
}

TEST_F(Commit, AnAnswerThatCannotBeStoredAbortsAndTheRepeatGetsTheSameId)
{
    const LocalId contact = insert("contacts", {{"last_name", "Once"}});
    // From here on the device cannot store a server id for any contact, so the reply arrives and
    // is lost when it is written.
    client.query("CREATE TRIGGER no BEFORE UPDATE OF qv_id ON contacts BEGIN SELECT RAISE(FAIL, 'no'); END");
    const QString date = storedDate("last_sync_date");
    sync();

    expectAborted();
    EXPECT_THAT(issues(), testing::ElementsAre(testing::AllOf(Says("SyncUpdates"), Says("no"))));
    EXPECT_EQ(serverId("contacts", contact), 0);
    EXPECT_EQ(logged(), 1);
    // The server has the contact and the device does not know its id, and still the download of
    // this sync may not add a second row.
    EXPECT_EQ(countRows("contacts WHERE last_name = 'Once'"), 1);
    // The date of the last sync must not move on, or changes from this time could be passed over
    // by the next one.
    EXPECT_EQ(storedDate("last_sync_date"), date);

    client.query("DROP TRIGGER no");
    popups.forget();
    sync();
    // The entry was kept, so it is sent again, and the server answers with the contact it already
    // has.
    EXPECT_EQ(onServerNamed("Once"), 1u);
    EXPECT_EQ(remote("contacts", serverId("contacts", contact), "last_name"), "Once");
    EXPECT_EQ(countRows("contacts WHERE last_name = 'Once'"), 1);
    EXPECT_EQ(logged(), 0);
    EXPECT_TRUE(popups.alerts.isEmpty());
}

} // namespace
} // namespace qv
