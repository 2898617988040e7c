/*
 * Checks events and their series on the device, and that the server ends up with the same after a
 * sync. A test describes an event as JSON and saves it through QVEvents, then reads it back with
 * get or list, or compares both sides with syncedStarts. Times go in on the user's clock but are
 * stored on the server's, an hour earlier, so most expected values depend on which side they are
 * read from. The last test builds a backend of its own for each case, because it needs pages of
 * two rows.
 */
#include "calendar/QVEvents.h"
#include "kit/Environment.h"
#include "kit/Installation.h"

using testing::ElementsAre;

namespace qv {
namespace {

/// A user in US Eastern time, an hour ahead of the server, at 10:00 on Wednesday, 18 June 2025.
struct Calendar : testing::Test {
    Backend backend{{.sample = qvservice::Sample::Bare}};
    qvservice::Service& service = backend.service;
    // Members are initialised in the order of their declaration, and the client needs a backend
    // that already exists. It is also destroyed before it.
    Installation client{backend};
    LocalId account = 0;
    LocalId ann = 0;
    LocalId bob = 0;

    void SetUp() override
    {
        // An offset of -5 with daylight saving is four hours behind UTC in June. It is set before
        // the sign-in, which fetches the profile.
        service.patchProfile(qvservice::managerEmail, R"({"tz": {"offset": "-5", "dst": "1"}})");
        const auto clinic = std::to_string(service.insert("contact_accounts", {{"name", "Clinic"}}));
        service.insert("contacts",
                       {{"first_name", "Ann"}, {"last_name", "Ames"}, {"contact_accounts_id", clinic}});
        service.insert("contacts", {{"first_name", "Bob"}, {"last_name", "Best"}});
        client.signIn();
        // The device gives its rows ids of its own, so they are looked up and not taken from the
        // service's answers. Ann belongs to the clinic and Bob to no account, which the account
        // filter relies on.
        account = client.scalar("SELECT id FROM contact_accounts").integer();
        ann = client.scalar("SELECT id FROM contacts WHERE first_name = 'Ann'").integer();
        bob = client.scalar("SELECT id FROM contacts WHERE first_name = 'Bob'").integer();
    }

    QVEvents& events() { return client.core().qvevents; }

    /// A new event from 14:00 to 15:00 today, unless `members` says otherwise.
    static Value event(const char* members = "{}")
    {
        return json(R"({"subject": "Visit", "notes": "Purpose", "start": "2025-06-18 14:00:00",
                        "end": "2025-06-18 15:00:00"})")
            .merge(json(members));
    }
    // Attendees are a record whose keys are the ids as text and whose values are empty.
    static Value contacts(const QList<LocalId>& ids)
    {
        Value set = Value::record();
        for (const LocalId id : ids)
            set.set(QString::number(id), "");
        return Value::record({{"contacts", set}});
    }

    Response trySave(const Value& data)
    {
        // The last argument says whether attendees are part of the save. It is true only if the
        // data names them, so a change of another field leaves the stored attendees alone.
        return await([&](auto done) { events().save(data, done, data.has("attendees")); });
    }
    LocalId save(const Value& data)
    {
        const Response saved = trySave(data);
        // A refused save fails the test but does not stop it.
        EXPECT_TRUE(succeeded(saved));
        return saved.data["id"].integer();
    }
    // Sends just the named members and the id, as a partial change would.
    void change(LocalId id, Value members) { save(members.set("id", id)); }
    Value get(LocalId id)
    {
        return await([&](auto done) { events().get(id, done, {.attendees = true, .countAttendees = true}); })
            .data;
    }
    QueryResult list(const EventFilter& filter)
    {
        return await<QueryResult>([&](auto done) { events().getEvents(filter, done); }).data;
    }

    static QStringList column(const Rows& rows, const char* name)
    {
        QStringList texts;
        for (const Value& row : rows)
            texts << row[name].text();
        return texts;
    }
    QStringList subjects(const EventFilter& filter) { return column(list(filter).rows, "subject"); }

    /// After a sync: the starts of the live events, which device and server must agree on.
    QStringList syncedStarts()
    {
        // The sync comes first, so that the device has committed its changes before the two sides
        // are compared.
        client.sync();
        QStringList onServer;
        for (const auto& row : service.rows("events"))
            onServer << QString::fromStdString(row.at("start"));
        // Sorted to match the ORDER BY below. The dates have a fixed width, so their order as text
        // is their order in time.
        onServer.sort();
        EXPECT_EQ(column(client.query("SELECT start FROM events WHERE status = 1 ORDER BY start"), "start"),
                  onServer);
        // An entry left in the change log would mean that the two sides agree by chance, with
        // something still to send.
        EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM modified_records"), 0);
        return onServer;
    }
};

TEST_F(Calendar, ListsOwnAndAcceptedEventsByTheUsersDays)
{
    // Inserts a meeting of user 102 straight into the service, with the answer of user 101 as its
    // subject, so that the lists show which answers are let through. The tentative one is listed
    // and the declined one is not.
    const auto invitation = [&](const char* answer) {
        const auto id = service.insert("events", {{"subject", answer},
                                                  {"users_id", "102"},
                                                  {"start", "2025-06-19 12:00:00"},
                                                  {"end", "2025-06-19 13:00:00"}});
        service.insert("events_attendees",
                       {{"events_id", std::to_string(id)}, {"users_id", "101"}, {"accepted", answer}});
    };
    invitation("Tentative");
    invitation("Declined");
    client.sync();
    save(event(R"({"subject": "Eve", "start": "2025-06-18 23:00", "end": "2025-06-18 23:59"})")
             .set("contact_accounts_id", account));
    save(event(R"({"subject": "Midnight", "start": "2025-06-19 00:10", "end": "2025-06-19 00:40"})")
             .set("attendees", contacts({bob, ann})));

    // The days are the user's. Midnight starts at 00:10 on the 19th and is stored as 23:10 on the
    // 18th, yet it belongs to the list of the 19th and not to that of the 18th.
    const QueryResult day = list({.start = "2025-06-19", .end = "2025-06-19"});
    EXPECT_THAT(column(day.rows, "subject"), ElementsAre("Midnight", "Tentative"));
    EXPECT_EQ(day.first()["start"], "2025-06-18 23:10:00");
    // start keeps the server's clock, while start2 is the same moment formatted on the user's.
    EXPECT_EQ(day.first()["start2"], "6/19/2025 12:10 AM");
    EXPECT_EQ(day.first()["attendees"], "Ann Ames<br />Bob Best");

    EXPECT_THAT(subjects({.start = "2025-06-18", .end = "2025-06-18"}), ElementsAre("Eve"));
    EXPECT_THAT(subjects({.contacts_id = bob}), ElementsAre("Midnight"));
    // Eve names the account itself; Midnight is found through Ann, who belongs to it.
    EXPECT_THAT(subjects({.contact_accounts_id = account}), ElementsAre("Eve", "Midnight"));
    EXPECT_THAT(subjects({.search = "mid%"}), ElementsAre("Midnight"));
    // With two to a page, Eve and Midnight fill the first and Tentative is left for the second.
    // numresults still counts all three.
    EXPECT_THAT(subjects({.rpp = 2, .page = 2, .select_full = false}), ElementsAre("Tentative"));
    EXPECT_EQ(list({.rpp = 2, .page = 2}).numresults, 3);
}

TEST_F(Calendar, NormalisesAnEventAndLeavesAloneWhatAChangeDoesNotName)
{
    // Each odd value has its counterpart below: the spaces around the subject go, an end before
    // the start becomes one hour after it, _empty becomes an empty text, and the unknown contact
    // 999 is left out, so one attendee remains.
    const LocalId id = save(event(R"({"subject": " Lunch ", "end": "2025-06-18 09:00:00", "complete": "Yes",
                                      "category": "Lunch", "in_service_type": "General", "importance": "_empty"})")
                                .set("contact_accounts_id", account)
                                .set("attendees", contacts({ann, 999})));
    // Names the location alone, so every other expected value also shows that the change left it
    // as it was.
    change(id, json(R"({"location": "Cafe"})"));

    const Value saved = get(id);
    const Value expected = json(R"({"subject": "Lunch", "location": "Cafe", "end": "2025-06-18 15:00:00",
        "complete_date": "2025-06-18 09:00:00", "in_service_type": "", "importance": "", "account": "Clinic",
        "user": "Dana Whitfield", "recurrence": "", "numAttendees": 1})");
    for (const auto& [name, value] : expected.members())
        EXPECT_EQ(saved[name], value) << name;
}

TEST_F(Calendar, AnEventSavedWithoutTimesStartsAtTheUsersPresentWhateverTheDevicesDay)
{
    // At 10:00 on the user's clock, the device's reads 04:00 on the 19th, or 02:00 on the 18th.
    for (const char* device : {"Pacific/Kiritimati", "Etc/GMT+12"}) {
        // The device's zone applies for this pass of the loop, while the zone in the user's
        // profile stays the same.
        const DeviceZone travelling(device);
        for (const char* members : {R"({"start": "", "end": ""})", R"({"start": "now", "end": "now"})"}) {
            const LocalId id = save(event(members));
            const Value stored =
                client.query(Sql("SELECT start, `end` FROM events WHERE id = ?", {id})).at(0);
            // The user's 10:00 is stored as 09:00. An empty time and the word now mean the same,
            // and the end equals the start, with no hour added.
            EXPECT_EQ(stored["start"], "2025-06-18 09:00:00") << device << " " << members;
            EXPECT_EQ(stored["end"], "2025-06-18 09:00:00") << device << " " << members;
        }
    }
}

TEST_F(Calendar, AFailedSaveOrDeleteSaysSoAndLeavesNothingBehind)
{
    const LocalId id = save(event().set("attendees", contacts({ann})));
    const LocalId deleted = save(event());
    EXPECT_TRUE(succeeded(await([&](auto done) { events().deleteEvent(deleted, done); })));
    // Syncing first empties the change log, so an entry left by a failed save would stand out.
    client.sync();
    // Joins events, attendees and the change log, so that one comparison covers the three tables a
    // half-finished save might touch.
    const auto state = [&] {
        return client.query("SELECT id, subject, status FROM events UNION ALL SELECT id, '', status FROM "
                            "events_attendees UNION ALL SELECT id, object, 0 FROM modified_records");
    };
    const Rows before = state();
    // Lets the address case pass the checks on its data and fail only when the address is written,
    // which shows that the writes before it are undone.
    client.query("CREATE TRIGGER refuse BEFORE INSERT ON address BEGIN SELECT RAISE(ABORT, 'refused'); END");

    // The id 999 was never given to an event, and the deleted one still has a row, yet both get
    // the same answer. Hourly is a kind of series that cannot be built.
    const std::pair<Value, const char*> cases[] = {
        {event(R"({"notes": "  "})"), "Subject and event purpose are required."},
        {event(R"({"id": 999})"), "Event not found."},
        {event().set("id", deleted), "Event not found."},
        {event(R"({"recurrence": "Hourly", "seriesConfig": {"type": "Hourly"}})").set("id", id),
         "An error has occurred."},
        {event(R"({"isDup": true, "dupNAS": true, "duplicateId": 999})"),
         "Invalid duplicate event specified."},
        {event(R"({"address": {"city": "Tulsa"}})"), "refused"},
    };
    for (const auto& [data, message] : cases) {
        const Response saved = trySave(data);
        EXPECT_TRUE(saved.error && saved.msg.startsWith(message)) << saved.msg;
    }
    // The deletion now fails in the database, and the state compared below shows that no part of
    // it remains.
    client.query("DROP TABLE events_action_steps");
    EXPECT_TRUE(await([&](auto done) { events().deleteEvent(id, done); }).error);
    EXPECT_EQ(await([&](auto done) { events().deleteSeries(0, done); }).msg, "No event selected");
    EXPECT_EQ(state(), before);
}

TEST_F(Calendar, SharesMovesAndClearsAddresses)
{
    const LocalId first = save(event(R"({"address": {"address_1": "1 Main", "city": "Tulsa"}})"));
    // The space at the end is not a difference, so both events share one address.
    const LocalId second = save(event(R"({"address": {"address_1": "1 Main ", "city": "Tulsa"}})"));
    EXPECT_EQ(get(second)["address_id"], get(first)["address_id"]);
    client.sync();

    // The address is shared, so the change must go to the first event alone and must not carry the
    // second one along.
    change(first, json(R"({"address": {"address_1": "2 Oak", "city": "Tulsa"}})"));
    // Clearing each field removes the link and does not store a blank address. One link is left on
    // the server, and it leads to 2 Oak.
    change(second, json(R"({"address": {"address_1": "", "city": ""}})"));
    client.sync();

    EXPECT_EQ(get(second)["address_1"], "");
    const auto links = service.rows("object_address");
    ASSERT_EQ(links.size(), 1u);
    // The server knows the event by its own id, which the device keeps as qv_id.
    EXPECT_EQ(links[0].at("object_id"), get(first)["qv_id"].text().toStdString());
    EXPECT_EQ(service.row("address", std::stoll(links[0].at("address_id"))).at("address_1"), "2 Oak");
}

TEST_F(Calendar, ASeriesSavedChangedAndDeletedHasEachOccurrenceOnceOnBothSides)
{
    const LocalId first =
        save(event(R"({"start": "2025-06-18 00:30", "end": "2025-06-18 01:00", "recurrence": "Daily",
                                         "seriesConfig": {"type": "Daily", "every": 1, "end": "2025-06-22 23:59"}})")
                 .set("attendees", contacts({ann})));
    // The days are 18 to 22 June on the user's clock. 00:30 is 23:30 of the day before on the
    // server's, so the stored dates run from the 17th to the 21st.
    EXPECT_THAT(syncedStarts(),
                ElementsAre("2025-06-17 23:30:00", "2025-06-18 23:30:00", "2025-06-19 23:30:00",
                            "2025-06-20 23:30:00", "2025-06-21 23:30:00"));
    EXPECT_EQ(service.rows("events_attendees").size(), 5u);
    // get answers on the user's clock. ser_end is the start of the last occurrence, not the end of
    // the series as it was entered.
    EXPECT_EQ(get(first)["next_start"], "2025-06-19 00:30:00");
    EXPECT_EQ(get(first)["ser_end"], "2025-06-22 00:30:00");

    // The edit is made through the second occurrence but applies to the series. The first was over
    // at 01:00 and it is now 10:00, so it keeps its time and its attendee. The Wednesdays still to
    // come up to 3 July are 25 June and 2 July.
    change(first + 1, json(R"({"start": "2025-06-18 09:00", "end": "2025-06-18 09:45", "update_series": "1",
                              "recurrence": "Weekly",
                              "seriesConfig": {"type": "Weekly", "on_days": "Wednesday", "end": "2025-07-03"}})")
                          .set("attendees", contacts({bob})));
    EXPECT_THAT(syncedStarts(),
                ElementsAre("2025-06-17 23:30:00", "2025-06-25 08:00:00", "2025-07-02 08:00:00"));
    // The past occurrence still has Ann, and those made by the change have Bob.
    EXPECT_EQ(get(first)["contacts"].keys(), QStringList{QString::number(ann)});
    EXPECT_EQ(get(first + 2)["contacts"].keys(), QStringList{QString::number(bob)});

    // An occurrence saved for its series with no recurrence stays in it, with each attendee once.
    change(first + 2,
           json(R"({"update_series": 1, "recurrence": "None"})").set("attendees", contacts({bob})));
    EXPECT_EQ(get(first + 2)["numAttendees"], 1);

    // The occurrence of that day is still going on, though its stored end, 8:45, reads earlier.
    backend.setTime("2025-06-25 09:30:00");
    const LocalId series = get(first + 2)["events_series_id"].integer();
    EXPECT_TRUE(succeeded(await([&](auto done) { events().deleteSeries(series, done); })));
    // Only the occurrence that was over before the change is left; the one in progress and the
    // later one have gone with the series.
    EXPECT_THAT(syncedStarts(), ElementsAre("2025-06-17 23:30:00"));
    EXPECT_TRUE(service.rows("events_series").empty());
}

TEST_F(Calendar, ASingleEventThatBecomesASeriesKeepsItsAttendeesAndAddress)
{
    const LocalId single = save(event(R"({"address": {"city": "Tulsa"}})").set("attendees", contacts({ann})));
    // The save names neither attendees nor address, so both have to be taken over from the single
    // event. The id returned is that of the first occurrence, a different event from the single
    // one.
    const LocalId first = save(json(R"({"recurrence": "Monthly",
                                        "seriesConfig": {"type": "Monthly", "on_day": 18, "end": "2025-07-31"}})")
                                   .set("id", single));

    EXPECT_THAT(syncedStarts(), ElementsAre("2025-06-18 13:00:00", "2025-07-18 13:00:00"));
    EXPECT_EQ(get(first)["city"], "Tulsa");
    // Each event has a link of its own to the address, so that changing one does not affect the
    // other.
    EXPECT_NE(get(first)["object_address_id"], get(single)["object_address_id"]);
    // The later occurrence gets the attendee too, not just the first.
    EXPECT_EQ(get(first + 1)["numAttendees"], 1);
}

TEST_F(Calendar, ADuplicateGetsTheNotesThatPrecedeIt)
{
    // Every seven days up to 10 July gives four occurrences: 18 and 25 June, 2 and 9 July.
    const LocalId first = save(event(R"({"recurrence": "Daily",
                                         "seriesConfig": {"type": "Daily", "every": 7, "end": "2025-07-10"}})"));
    for (const int week : {0, 1, 2, 3})
        change(first + week, Value::record({{"next_action_step", "Week " + QString::number(week)}}));
    const auto notesOf = [&](LocalId id) {
        return column(client.query(events().getPreviousStepsQuery(get(id))), "next_action_step");
    };
    // Only what comes before an event is listed, latest first, so its own note, Week 2, is
    // missing.
    EXPECT_THAT(notesOf(first + 2), ElementsAre("Week 1", "Week 0"));

    // The copy is placed on 26 June but made from the occurrence of 9 July. It gets the note of
    // its original, Week 3, and then those dated before itself, Week 1 and Week 0. Week 2 belongs
    // to 2 July, after the copy, and is left out.
    const LocalId copy = save(event(R"({"start": "2025-06-26 09:00", "end": "2025-06-26 10:00", "isDup": true,
                                        "dupNAS": true})")
                                  .set("duplicateId", first + 3));
    EXPECT_THAT(notesOf(copy), ElementsAre("Week 3", "Week 1", "Week 0"));
    client.sync();
    EXPECT_EQ(service.rows("events_action_steps").size(), 3u);
}

TEST_F(Calendar, AnAnswerToASeriesReachesEachOfItsEvents)
{
    // The end has no time of day, so the 21st at 14:00 falls outside it and three occurrences
    // remain.
    const LocalId first = save(event(R"({"recurrence": "Daily", "attendees": {"users": {"102": ""}},
                                         "seriesConfig": {"type": "Daily", "end": "2025-06-21"}})"));
    client.sync();
    const LocalId series = get(first)["events_series_id"].integer();
    // An answer names either an event or a series and gives 0 for the other; two zeros are
    // refused. The series is answered first, so the single answer then replaces one of the three,
    // which leaves two accepted and one declined.
    EXPECT_TRUE(
        succeeded(await([&](auto done) { events().saveDecision(102, 0, series, "Accepted", done); })));
    EXPECT_TRUE(succeeded(await([&](auto done) { events().saveDecision(102, first, 0, "Declined", done); })));
    EXPECT_EQ(await([&](auto done) { events().saveDecision(102, 0, 0, "Accepted", done); }).msg,
              "Invalid meeting id.");
    client.sync();
    EXPECT_EQ(service.rows("events_attendees", {{"accepted", "Accepted"}}).size(), 2u);
    const auto declined = service.rows("events_attendees", {{"accepted", "Declined"}});
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0].at("answer_date"), service.date())
        << "on the server's clock, an hour behind the user's";
}

TEST(SeriesDuringADownload, OccurrencesThatArriveAfterTheSeriesWasDeletedGoWithIt)
{
    // The second page waits while the series is deleted, or fails, so that the next run commits the deletion
    // before the rest arrives. What has ended is told by the server's clock, also on a device whose clock
    // shows 02:00 on the 18th.
    for (const auto& [held, device] :
         {std::pair(true, "America/New_York"), std::pair(false, "America/New_York"),
          std::pair(true, "Etc/GMT+12"), std::pair(false, "Etc/GMT+12")}) {
        SCOPED_TRACE(std::string(held ? "held page, " : "failed page, ") + device);
        // Two events a page, at 9:00 on the server's clock on 18 June 2025.
        Backend backend{{.sample = qvservice::Sample::Bare, .pageRows = 2}};
        const DeviceZone travelling(device);
        qvservice::Service& service = backend.service;
        const std::string series = std::to_string(service.insert(
            "events_series", {{"type", "Daily"}, {"every", "1"}, {"start", "2025-06-10 08:00:00"}}));
        // Each lasts from 08:00 to 08:30 on the server's clock, where it is now 09:00 on the 18th,
        // so those of the 17th and the 18th have ended.
        const auto occurrence = [&](const std::string& day) {
            return service.insert("events", {{"subject", "Rounds " + day},
                                             {"start", "2025-06-" + day + " 08:00:00"},
                                             {"end", "2025-06-" + day + " 08:30:00"},
                                             {"events_series_id", series},
                                             {"users_id", "101"}});
        };
        // The first sign-in downloads this one, so the device knows the series before the others
        // are added.
        occurrence("19");
        // The service sends again what changed in the second of the last download.
        backend.advance(std::chrono::seconds(2));
        Installation client(backend);
        client.signIn();

        // Another device adds to the series; the first page of the download brings two of them.
        backend.advance(std::chrono::seconds(2));
        // The two past days are placed outside the first page, so the device has to decide on them
        // when they arrive after the deletion.
        for (const char* day : {"20", "21", "17", "22", "23", "18"}) {
            const auto event = std::to_string(occurrence(day));
            service.insert("events_attendees", {{"events_id", event}, {"users_id", "102"}});
        }
        if (held)
            service.stall("getUserData", {.after = 1});
        else
            service.failWith("getUserData", "Busy", {.after = 1});
        client.sync();
        const LocalId localSeries = client.scalar("SELECT id FROM events_series").integer();
        const Response deleted =
            await([&](auto done) { client.core().qvevents.deleteSeries(localSeries, done); });
        EXPECT_TRUE(succeeded(deleted));
        service.release();
        client.settle();
        // A failed download has not brought the remaining events yet, so these counts hold for the
        // held page alone.
        if (held) {
            // Those that had not ended when the series went are logged with the others; the past ones stay.
            EXPECT_EQ(client.scalar("SELECT group_concat(subject) FROM events WHERE status = 1"),
                      "Rounds 17,Rounds 18");
            // These are the 19th to the 23rd. The 19th has no attendee, so there are four entries
            // for attendees and not five.
            EXPECT_EQ(client.scalar("SELECT count(*) FROM modified_records WHERE object = 'events'"), 5);
            EXPECT_EQ(
                client.scalar("SELECT count(*) FROM modified_records WHERE object = 'events_attendees'"), 4);
        }
        // After a failure, the first run commits the deletion and then fetches the rest, and the
        // second commits the removal of what that brought.
        for (int run = 0; run < 2; ++run) {
            backend.advance(std::chrono::seconds(2));
            client.sync();
        }

        EXPECT_EQ(client.scalar("SELECT count(*) FROM modified_records"), 0);
        const auto live = service.rows("events", {{"events_series_id", series}});
        ASSERT_EQ(live.size(), 2u);
        EXPECT_EQ(live[0].at("subject"), "Rounds 17");
        EXPECT_EQ(live[1].at("subject"), "Rounds 18");
        // The attendees of the two past occurrences stay with them, and those of the deleted ones
        // are gone from the server.
        EXPECT_EQ(service.rows("events_attendees").size(), 2u);
        EXPECT_EQ(client.scalar("SELECT group_concat(subject) FROM events WHERE status = 1"),
                  "Rounds 17,Rounds 18");
    }
}

} // namespace
} // namespace qv
