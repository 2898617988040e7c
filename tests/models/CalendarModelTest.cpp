/*
 * Checks how the calendar model reads events and how edits to them are stored, logged and sent.
 * Reads and defaults go through helpers that wait for the answer, while most edits are only
 * started and then settled, so that a test can cut the connection or stall the service in between.
 * The outcome is read in three places: the local `events` row, the `modified_records` log, and the
 * service's own row. Most tests work on one event, whose local id is looked up in `SetUp`.
 */
#include "Directory.h"
#include "SignedIn.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The sample's first event is the user's own, today from 9 to 10, with attendees and earlier notes.
struct Calendar : SignedIn {
    void SetUp() override
    {
        SignedIn::SetUp();
        event = localId("events", 5001);
    }

    ListResult list(const Value& viewData)
    {
        return await<ListResult>([&](auto done) { calendar.getList({.viewData = viewData}, done); }).data;
    }
    Value record(LocalId id)
    {
        return await([&](auto done) { calendar.getRecord(id, done); }).data;
    }
    Response defaults(const Value& pushData = {})
    {
        return await([&](auto done) { calendar.getDefaultData(done, pushData); });
    }
    // The text is put into the statement as it stands, so it may also be an expression over
    // several columns.
    QString stored(const char* column)
    {
        return client.scalar(Sql("SELECT % FROM events WHERE id = ?", {event}).with({column})).text();
    }
    // Counts the edits that are logged locally; it is back at zero once a commit has gone through.
    qint64 uncommitted() { return client.scalar("SELECT COUNT(*) FROM modified_records").integer(); }

    CalendarModel& calendar = dm.calendarModel();
    EventListEdits& edits = dm.eventListEdits();
    LocalId event = 0;
};

TEST_F(Calendar, ListsTheScreensDaysAndContact)
{
    // The two dates are written differently on purpose: the model has to take both forms as the
    // same day.
    Value today = json(R"({"start_date": "6/18/2025", "end_date": "2025-06-18"})");
    EXPECT_EQ(columnText(list(today).data, "when", "|"),
              "6/18/2025 9:00am - 10:00am|6/18/2025 11:45am - 12:45pm|6/18/2025 2:30pm - 3:30pm");

    // Three events at two per page leave one row on page 2, while `numresults` still counts all
    // three. The input stays on the model, so it is reset before the next checks.
    calendar.input = {.page = 2, .rpp = 2};
    EXPECT_EQ(list(today).numrows(), 1);
    EXPECT_EQ(list(today).numresults, 3);

    // No days is the user's today, also when the device's clock is already on the next day.
    {
        const DeviceZone travelling("Pacific/Kiritimati");
        calendar.input = {};
        EXPECT_EQ(list(json(R"({"start_date": "", "end_date": ""})")).numresults, 3);
    }

    calendar.input = {};
    today.set("contact_accounts_id", localId("contact_accounts", 2003));
    today.set("contacts_id", localId("contacts", 3001));
    EXPECT_EQ(columnText(list(today).data, "qv_id"), "5001");
}

TEST_F(Calendar, ARecordIsShownOnTheUsersClock)
{
    // An offset of -8 with daylight saving is UTC-7 in June. The event's 9:00 AM in US Central is
    // 14:00 UTC, which is 7:00 AM for this user.
    client.core().identity.profile.set("tz", json(R"({"offset": "-8", "dst": 1})"));
    const Value visit = record(event);
    EXPECT_EQ(visit["start"].text(), "6/18/2025 7:00 AM");
    EXPECT_EQ(visit["recurrence"].text(), "None");
    EXPECT_EQ(visit["numAttendees"].integer(), 2);
    EXPECT_EQ(visit["hasPreviousSteps"], Value(true));
    EXPECT_EQ(record(localId("events", 5002))["hasPreviousSteps"], Value(false));
}

TEST_F(Calendar, ANewEventLastsAnHourAndADuplicateLeavesItsSeries)
{
    // The device keeps New York time, an hour ahead of the user's US Central and three of US Pacific.
    backend.setTime("2025-06-19 00:30:00");
    client.core().identity.profile.set("registry", json(R"({"eventType": "Lunch"})"));
    // 00:30 on the 19th in New York is 11:30 PM on the 18th in US Central, so the hour-long event
    // crosses midnight and its two dates differ.
    const Value fresh = defaults().data;
    EXPECT_EQ(fresh["start"].text(), "06/18/2025 11:30 PM");
    EXPECT_EQ(fresh["end"].text(), "06/19/2025 12:30 AM");
    EXPECT_EQ(fresh["subject"].text(), "Lunch");
    client.core().identity.profile.set("tz", json(R"({"offset": "-8", "dst": 1})"));
    EXPECT_EQ(defaults().data["start"].text(), "06/18/2025 9:30 PM");

    // Completes every event first, so that the copy's "No" proves that a duplicate starts
    // uncompleted instead of taking the value over.
    client.query("UPDATE events SET complete = 'Yes'");
    const Value inSeries = client.scalar("SELECT id FROM events WHERE events_series_id > 0");
    const Value copy = defaults(Value::record({{"duplicateId", inSeries}})).data;
    EXPECT_EQ(copy["subject"].text(), "Weekly liaison huddle");
    EXPECT_EQ(copy["recurrence"].text(), "Weekly");
    EXPECT_EQ(copy["complete"].text(), "No");
    EXPECT_FALSE(copy.has("id") || copy.has("events_series_id"));
    EXPECT_EQ(defaults(json(R"({"duplicateId": 9999})")).msg, "Event not found.");
}

TEST_F(Calendar, EditsMadeOfflineAreLoggedAndRemindedOfOnce)
{
    // Completion is stamped on the server's clock, wherever the device's is set.
    const DeviceZone travelling("Pacific/Kiritimati");
    client.goOffline();
    // Drops whatever going offline has shown, so that the alerts below come from the edits alone.
    popups.forget();
    edits.saveNotes(event, "", "Went well");
    edits.setComplete(event, false);
    edits.setComplete(event, true);
    client.settle();

    EXPECT_EQ(stored("complete"), "Yes");
    // Kiritimati is 14 hours ahead of UTC, so a stamp taken from the device's zone could fall on
    // the next day.
    EXPECT_EQ(stored("complete_date"), QString::fromStdString(service.date()));
    // Three edits to the same event share one log row, and they raise one alert between them.
    EXPECT_EQ(uncommitted(), 1);
    EXPECT_THAT(popups.alerts, ElementsAre(Says("uncommitted changes")));
}

TEST_F(Calendar, EditsMadeDuringACommitWaitForItAndReachTheServer)
{
    // Holds the first edit's commit at the service, so that the next two edits arrive while it is
    // under way.
    service.stall("commit");
    edits.setComplete(event, true);
    client.settle();
    edits.saveNotes(event, "", " It's done \n");
    client.settle();
    edits.setComplete(event, false);
    client.settle();
    // The later `false` is still waiting, so the row keeps the first edit's value until the commit
    // is answered.
    EXPECT_EQ(stored("complete"), "Yes");
    ASSERT_TRUE(popups.isLoading());
    EXPECT_THAT(popups.loadingScreens.last()->texts, ElementsAre("Saving..."));

    service.release();
    ASSERT_TRUE(waitUntil([&] { return !popups.isLoading(); }));
    client.settle();
    EXPECT_EQ(service.row("events", 5001)["complete"], "No");
    // The notes arrive without their surrounding spaces and line break, and with the apostrophe
    // intact.
    EXPECT_EQ(service.row("events", 5001)["next_action_step"], "It's done");
    EXPECT_EQ(uncommitted(), 0);
    EXPECT_THAT(popups.alerts, IsEmpty());
}

TEST_F(Calendar, UnchangedNotesWriteNothing)
{
    client.query("UPDATE events SET next_action_step = 'Call back'");
    const QString notes = await<QString>([&](auto done) { edits.readNotes(event, done); }).data;
    // The new text equals the earlier notes once it is trimmed, so there is neither a log row nor
    // a commit.
    edits.saveNotes(event, notes, "  Call back ");
    client.settle();
    EXPECT_EQ(uncommitted(), 0);
    EXPECT_THAT(backend.requests("commit"), IsEmpty());

    EXPECT_TRUE(await<QString>([&](auto done) { edits.readNotes(9999, done); }).error);
    EXPECT_THAT(popups.alerts, ElementsAre("Event not found."));
}

TEST_F(Calendar, AnEditThatCannotBeLoggedIsNotWrittenAndSaysSo)
{
    // Both columns need a value here: joining text with NULL gives NULL in SQL, and the check
    // below joins them.
    client.query("UPDATE events SET complete = 'No', next_action_step = ''");
    // Makes each insert into the log fail, while the `events` table itself stays writable.
    client.query(
        "CREATE TRIGGER full BEFORE INSERT ON modified_records BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_TRUE(await([&](auto done) { edits.setComplete(event, true, done); }).error);
    EXPECT_TRUE(await([&](auto done) { edits.saveNotes(event, "", "Lost?", done); }).error);

    // "No" joined with empty notes is "No". Had either edit been written without its log row, this
    // would read "Yes" or "NoLost?".
    EXPECT_EQ(stored("complete || next_action_step"), "No");
    EXPECT_THAT(popups.alerts, ElementsAre(Says("disk full"), Says("disk full")));
}

} // namespace
} // namespace qv
