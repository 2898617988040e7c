/*
 * Drives the event form from opening to saving and checks the outcome on screen, in the device's
 * database and on the service. Profile settings, field definitions and seeded rows are put in
 * place before signing in, or are followed by a sync, because the device works from its own copy.
 * Times take two forms: the form's items hold them on the user's clock, while stored rows use the
 * server's, so tests convert before comparing. Pickers and wheels have a Save of their own, which
 * is why two Saves often follow each other.
 */
#include "driver/Picking.h"
#include "driver/RecordJourney.h"
#include "screens/QVView.h"
#include "support/Dates.h"
#include "support/Json.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/forms/QVFormItem.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

namespace qv {
namespace {

// Today is Wednesday 18 June 2025.
constexpr qvservice::Id firstToday = 5001;

// Adds shortcuts for attendees and the start time to the record driver, and inherits its
// constructors so that a test can choose the device.
class EventScreen : public RecordJourney {
public:
    using RecordJourney::RecordJourney;

    // A reference into the inherited backend, which is constructed before this member because base
    // classes come first.
    qvservice::Service& service = backend.service;

    // Searches by the first word, so "Alice Hartman" is looked up as "Alice", then taps the full
    // name. The Save at the end closes the picker, not the event.
    void addContact(const QString& name)
    {
        tap("Add Contact");
        fill("Search", name.section(' ', 0, 0));
        tap(name);
        tap("Save");
    }
    /// The start as the item stores it, on the user's clock.
    QString start() { return item("start")->dbvalue().text(); }
};

} // namespace

TEST(EventScreen, ANewEventWithAttendeesAndAnAddressMadeOfflineReachesTheServerOnItsClock)
{
    for (const auto& [name, device] : {std::pair{QString("phone"), phone()}, {"tablet", tablet()}}) {
        EventScreen journey(device);
        // The offset is part of the profile, so it has to be set before the sign-in that reads it.
        journey.service.patchProfile(qvservice::managerEmail, R"({"tz": {"offset": "-8"}})");
        journey.signIn();
        journey.goOffline();
        journey.open("events");
        journey.screenshot("event-new-" + name);
        journey.edit("Subject", "Wound care rounds");
        journey.tap("No Event Purpose");
        journey.type("Review the dressing protocol");
        journey.tap("Save");
        journey.addContact("Alice Hartman");
        journey.tap("Add User");
        journey.fill("Search", "Dana");
        journey.tap("Dana Whitfield");
        journey.tap("Save");
        journey.tap("Address");
        journey.screenshot("event-address-" + name);
        // The group and the field inside it share the label, so the index is needed to reach the
        // field once the group is open.
        journey.tap("Address", 1);
        journey.fill("Address 1", "12 Harbour Road");
        journey.fill("City", "Springfield");
        journey.tap("Save");
        journey.screenshot("event-filled-" + name);
        // Read now, because the item is gone once the save closes the form.
        const QString start = journey.start();
        journey.tap("Save");
        ASSERT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");

        journey.goOnline();
        journey.sync();
        const auto events = journey.service.rows("events", {{"subject", "Wound care rounds"}});
        ASSERT_EQ(events.size(), 1u);
        // The server keeps US Central time, two hours ahead of the user's.
        EXPECT_EQ(events[0].at("start"),
                  pdate(dbDateTime, strtotime(start, serverNow()) + 2 * 3600).toStdString());
        const std::string& id = events[0].at("id");
        // One row for Alice and one for Dana; the status filter leaves removed rows out of the
        // count.
        EXPECT_EQ(journey.service.rows("events_attendees", {{"events_id", id}, {"status", "1"}}).size(), 2u);
        // An address is reached in two steps: the link row names the event and the address, and
        // the address row holds the city.
        const auto links = journey.service.rows("object_address", {{"object_id", id}, {"status", "1"}});
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(journey.service.row("address", std::stoll(links[0].at("address_id"))).at("city"),
                  "Springfield");
    }
}

TEST(EventScreen, ANewEventFollowsItsFieldRulesAndOffersTheAccountsContactsAndAddress)
{
    EventScreen journey;
    // The length is in seconds, so a new event must end 15 minutes after its start.
    journey.service.patchProfile(qvservice::managerEmail,
                                 R"({"user_registry": {"events": {"appLength": "900"}}})");
    journey.signIn();
    // Lakeview and the two practices below it have eight contacts; one of Lakeview's own has left since.
    const auto lakeviewContacts = journey.service.rows("contacts", {{"contact_accounts_id", "2001"}});
    // Guards the arithmetic below: eight related contacts less the one removed leaves the seven on
    // offer.
    ASSERT_EQ(lakeviewContacts.size(), 3u);
    // Removed after the sign-in and then synced, so the device had the contact and must stop
    // offering it.
    journey.service.remove("contacts", std::stoll(lakeviewContacts[0].at("id")));
    journey.sync();
    journey.open("events");
    EXPECT_EQ(strtotime(journey.item("end")->dbvalue().text(), serverNow())
                  - strtotime(journey.start(), serverNow()),
              900);

    // The subject follows the chosen purpose until the user writes one. After "Budget talk" is
    // typed, a change to Lunch must not overwrite it.
    pick(journey, "In-Service", "Meeting");
    EXPECT_EQ(journey.item("subject")->value(), "Meeting");
    journey.edit("Subject", "Budget talk");
    pick(journey, "Meeting", "Lunch");
    EXPECT_EQ(journey.item("subject")->value(), "Budget talk");

    journey.tap("End");
    // The event lasts 15 minutes, so two hours back puts the end before the start. An event from
    // 10:00 to 10:15 would become one that both starts and ends at 8:15.
    turnWheel(journey, "Hour", -2);
    journey.tap("Save");
    EXPECT_EQ(journey.start(), journey.item("end")->dbvalue().text()) << "the start follows an earlier end";

    journey.tap("Account");
    journey.fill("Search", "Lakeview");
    journey.tap("Lakeview Medical Center");
    journey.tap("Save");
    journey.screenshot("event-address-offer");
    ASSERT_TRUE(journey.showsPart("Would you like to set the event address to "));
    journey.tap("Yes");
    // The expected street comes from the device's own account row, so the test does not repeat
    // sample data.
    EXPECT_TRUE(journey.item("address")->value().contains(
        journey.scalar("SELECT address_1 FROM contact_accounts WHERE qv_id = 2001").text()));

    ASSERT_TRUE(journey.shows("Invite 7 Related Contacts")) << journey.texts().join(" | ");
    journey.tap("Invite 7 Related Contacts");
    EXPECT_TRUE(journey.shows("Attendees [7]"));
    // With all seven invited the offer disappears; removing one attendee brings it back for that
    // one, in the singular.
    EXPECT_FALSE(journey.showsPart("Related Contact"));
    journey.tap("Remove");
    EXPECT_TRUE(journey.shows("Invite 1 Related Contact"));
}

TEST(EventScreen, ANewEventOfAnAccountOffersItsAddressAMomentAfterOpening)
{
    EventScreen journey;
    journey.signIn();
    journey.open("contact_accounts", RecordJourney::lakeview);
    journey.tap("New Event");
    EXPECT_TRUE(journey.shows("Lakeview Medical Center"));
    // The account is filled in at once, but the question waits. Its absence here and its presence
    // after the clock moves on 800 milliseconds pin down the delay.
    EXPECT_FALSE(journey.showsPart("Would you like to set the event address to "));
    journey.advance(std::chrono::milliseconds(800));
    ASSERT_TRUE(journey.showsPart("Would you like to set the event address to "));
    journey.tap("No");
    EXPECT_EQ(journey.item("address"), nullptr) << "the Address group stays as it was";
}

TEST(EventScreen, AnotherUsersEventIsOnlyReadAndAnOwnOneLeadsFurther)
{
    EventScreen journey;
    // The link makes the form offer "Related Expense"; the same event without it offers "Create
    // Expense", as the duplicate test expects.
    journey.service.update("events", firstToday, {{"expenses_id", "8001"}});
    journey.signIn();
    // User 101 is the one signed in, so any other owner's event serves for the read-only case.
    const ServerId others =
        journey.scalar("SELECT qv_id FROM events WHERE users_id <> 101 LIMIT 1").integer();
    journey.open("events", others);
    EXPECT_FALSE(journey.shows("Save"));
    EXPECT_FALSE(journey.shows("Delete"));
    EXPECT_FALSE(journey.shows("Duplicate"));
    EXPECT_TRUE(journey.item("subject")->disabled());

    journey.open("events", firstToday);
    journey.screenshot("event-own");
    for (const char* button : {"Save", "Delete", "Duplicate", "Related Expense"})
        EXPECT_TRUE(journey.shows(button)) << button;
    journey.tap("Previous Call/Visit Notes");
    journey.screenshot("event-previous-notes");
    EXPECT_TRUE(journey.shows("Agreed on the date and on who should attend."));
    journey.tap("Related Expense");
    EXPECT_TRUE(journey.shows("Expense Details"));
}

TEST(EventScreen, APickedAttendeeCountsAsAChange)
{
    EventScreen journey;
    journey.signIn();
    // The full name is read from the database because the picker lists people by first and last
    // name together.
    const QString benjamin =
        journey.scalar("SELECT first_name || ' ' || last_name FROM contacts WHERE first_name = 'Benjamin'")
            .text();
    journey.open("events", firstToday);
    journey.tap("Attendees [2]");
    // Tapping an existing attendee opens the picker for that row, so Benjamin takes Alice's place
    // and the count stays the same. The form must still notice the change when the user goes back.
    journey.tap("Alice Hartman");
    journey.fill("Search", "Benjamin");
    journey.tap(benjamin);
    journey.tap("Save");
    EXPECT_TRUE(journey.shows(benjamin));
    journey.back();
    EXPECT_TRUE(journey.shows("You have unsaved changes. Would you like to discard these changes?"));
}

TEST(EventScreen, TheAttendeeGroupSavesEachChosenPersonOnceByTheRightId)
{
    EventScreen journey;
    journey.signIn();
    journey.open("events");
    journey.edit("Subject", "Team visit");
    journey.tap("No Event Purpose");
    journey.type("Meet the new nurses");
    journey.tap("Save");

    journey.tap("Add Contact");
    // Cancelling leaves the new row without a person. It counts on screen, giving 1, then 2 with
    // Alice, still 2 when she is added again, and 3 with Dana.
    journey.tap("Cancel");
    EXPECT_TRUE(journey.shows("Attendees [1]")) << "an empty row is shown and counted";
    journey.addContact("Alice Hartman");
    journey.addContact("Alice Hartman");
    EXPECT_TRUE(journey.shows("Attendees [2]")) << "Alice has one row";
    journey.tap("Add User");
    journey.fill("Search", "Dana");
    journey.tap("Dana Whitfield");
    journey.tap("Save");
    EXPECT_TRUE(journey.shows("Attendees [3]"));
    journey.tap("Save", 0);
    ASSERT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");

    // The event saved last has the highest local id.
    const LocalId event = journey.scalar("SELECT MAX(id) FROM events").integer();
    const Rows attendees = journey.query(Sql(
        "SELECT contacts_id, users_id FROM events_attendees WHERE status = 1 AND events_id = ? ORDER BY id",
        {event}));
    // Two rows for a count of three: the row without a person is not stored.
    ASSERT_EQ(attendees.size(), 2u);
    // The two columns use different kinds of id: a contact is stored by its local id, a user by
    // the server's. Mixing them up would link the wrong person.
    EXPECT_EQ(attendees[0]["contacts_id"].integer(), journey.localId("contacts", RecordJourney::alice));
    EXPECT_EQ(attendees[1]["users_id"].integer(), 101) << "a user attends by the server's id";
}

TEST(EventScreen, ADuplicateNeedsNewTimesAndTakesTheEarlierNotesAlong)
{
    EventScreen journey;
    journey.signIn();
    journey.open("events", firstToday);
    EXPECT_TRUE(journey.shows("Create Expense"));
    journey.tap("Duplicate");
    journey.screenshot("event-duplicate-question");
    // This choice leaves the attendees out of the copy, hence the count of 0 here and no attendee
    // rows at the end. The notes are left as offered and are copied.
    journey.tap("Attendees");
    journey.tap("OK");
    EXPECT_TRUE(journey.shows("New Event"));
    EXPECT_TRUE(journey.shows("Fall prevention in-service"));
    EXPECT_TRUE(journey.shows("Attendees [0]"));
    EXPECT_FALSE(journey.shows("Delete"));

    // The copy starts with the original's times, so saving it unchanged must be refused.
    journey.tap("Save");
    EXPECT_TRUE(
        journey.shows("Since you are duplicating an event, you must enter a different start and end time."));
    journey.tap("OK");
    journey.tap("Start");
    // One day later is enough to make the times differ. The first Save confirms the date and the
    // second stores the event.
    turnWheel(journey, "Day", 1);
    journey.tap("Save");
    journey.tap("Save");
    EXPECT_FALSE(journey.onRecordScreen()) << "the original's screen has closed too";

    const LocalId copy = journey.scalar("SELECT MAX(id) FROM events").integer();
    EXPECT_EQ(journey.scalar(Sql("SELECT COUNT(*) FROM events_attendees WHERE events_id = ?", {copy})),
              Value(0));
    EXPECT_EQ(journey.scalar(Sql("SELECT notes FROM events_action_steps WHERE events_id = ?", {copy})),
              Value("Agreed on the date and on who should attend."));
}

TEST(EventScreen, AnAllDayEventForAContactKeepsItsContactAndWholeDays)
{
    EventScreen journey;
    journey.signIn();
    journey.open("contacts", RecordJourney::alice);
    journey.tap("New Event");
    journey.settle();
    EXPECT_TRUE(journey.shows("Alice Hartman"));
    EXPECT_TRUE(journey.shows("Attendees [1]"));
    journey.tap("No Event Purpose");
    journey.type("Plan the home visit");
    journey.tap("Save");
    // A choice is addressed by the value it shows, so this turns the all-day setting from No to
    // Yes.
    pick(journey, "No", "Yes");
    // The day is taken from the form on the user's clock before saving, for comparison with the
    // converted stored times.
    const QString day = pdate(dbDate, strtotime(journey.start(), serverNow()));
    journey.tap("Save");
    ASSERT_TRUE(journey.shows("Contact Details")) << "back on the contact";

    // The backquotes are needed because END is a keyword in SQL.
    const Value event = journey.query("SELECT id, start, `end` FROM events ORDER BY id DESC LIMIT 1").at(0);
    const TimeZone central = journey.core().identity.profile.timeZone();
    // Whole days hold on the user's clock, so the stored times are converted first; compared raw,
    // they could fall at other hours or on another day.
    EXPECT_EQ(convertDate(event["start"].text(), Shift::FromServer, central), day + " 00:00:00");
    // Stored times are read to the minute.
    EXPECT_EQ(convertDate(event["end"].text(), Shift::FromServer, central), day + " 23:59:00");
    EXPECT_EQ(
        journey.scalar(Sql("SELECT contacts_id FROM events_attendees WHERE events_id = ?", {event["id"]})),
        Value(journey.localId("contacts", RecordJourney::alice)));
}

TEST(EventScreen, ClearingTheAddressUnlinksItAndDeletingAnOccurrenceLeavesItsSeries)
{
    EventScreen journey;
    journey.signIn();
    const LocalId event = journey.localId("events", firstToday);
    // Counts the live links alone, so an address that is unlinked by status is counted as gone.
    const Sql link("SELECT COUNT(*) FROM object_address WHERE status = 1 AND object_id = ?", {event});
    ASSERT_EQ(journey.scalar(link), Value(1));
    journey.open("events", firstToday);
    journey.tap("Address");
    journey.tap("Address", 1);
    // With all five parts empty there is no address left, and saving must drop the link instead of
    // keeping an empty one.
    for (const char* part : {"Address 1", "Address 2", "City", "State", "ZIP Code"})
        journey.fill(part, "");
    journey.tap("Save");
    journey.tap("Save");
    ASSERT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");
    EXPECT_EQ(journey.scalar(link), Value(0));

    const Value occurrence =
        journey
            .query("SELECT qv_id, events_series_id FROM events WHERE events_series_id > 0 "
                   "AND status = 1 ORDER BY id LIMIT 1")
            .at(0);
    const Sql live("SELECT COUNT(*) FROM events WHERE status = 1 AND events_series_id = ?",
                   {occurrence["events_series_id"]});
    // Counted beforehand so that the check holds for a series of any length: exactly one
    // occurrence may disappear.
    const qint64 before = journey.scalar(live).integer();
    journey.open("events", occurrence["qv_id"].integer());
    journey.tap("Delete");
    journey.tap("OK");
    EXPECT_EQ(journey.scalar(live).integer(), before - 1);
}

TEST(EventScreen, FieldsThatTheServerPutInNoGroupAreEventFields)
{
    // Groups only for these; the fields that stay out of the event screen name the plain form's group.
    const std::map<QString, QString> kept = {
        {"importance", ""}, {"show_time_as", "Record Details"}, {"location", "Directions"}};
    // Rewrites the field definitions in a reply and drops the list of groups. It works from the
    // inside out, putting each changed level back into its parent before the whole is encoded
    // again.
    const auto withoutGroups = [kept](const std::string& body) {
        Value reply = json_decode(body.c_str()).data;
        Value fields = reply["data"]["events"]["fields"];
        for (const QString& field : fields.keys()) {
            Value definition = fields[field];
            definition.remove("group");
            // Three fields get a group again, among them an empty name, which differs from having
            // no group at all.
            if (kept.contains(field))
                definition.set("group", kept.at(field));
            fields.set(field, definition);
        }
        Value events = reply["data"]["events"];
        Value data = reply["data"];
        data.set("events", events.set("fields", fields).remove("groups"));
        return json_encode(reply.set("data", data)).toStdString();
    };
    for (const auto& [name, device] : {std::pair{QString("phone"), phone()}, {"tablet", tablet()}}) {
        EventScreen journey(device);
        // Must be in place before the sign-in that fetches the definitions.
        journey.service.rewrite("models", withoutGroups, qvservice::always);
        journey.signIn();
        journey.open("events", firstToday);
        journey.screenshot("event-without-groups-" + name);
        for (const char* field : {"category", "subject", "start", "end", "contact_accounts_id", "location"}) {
            ASSERT_NE(journey.item(field), nullptr) << field;
            EXPECT_TRUE(journey.item(field)->isVisible()) << field;
        }
        // An empty group and the plain form's group both keep a field off this screen, while
        // fields with no group, and location under Directions, are shown.
        EXPECT_EQ(journey.item("importance"), nullptr);
        EXPECT_EQ(journey.item("show_time_as"), nullptr);
        journey.edit("Subject", "Falls clinic");
        journey.tap("Save");
        ASSERT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");
        EXPECT_EQ(journey.service.row("events", firstToday).at("subject"), "Falls clinic");

        journey.open("events");
        // With no length set in the profile a new event lasts an hour, unlike the 900 seconds set
        // in the other test.
        EXPECT_EQ(strtotime(journey.item("end")->dbvalue().text(), serverNow())
                      - strtotime(journey.start(), serverNow()),
                  3600);
    }
}

TEST(EventScreen, EarlierNotesScrollIntoViewOnceTheirTableHasItsHeight)
{
    EventScreen journey(tablet());
    // Six long notes make the table tall enough to need scrolling. The date is built from a single
    // digit, so the count must stay below ten.
    for (int step = 1; step <= 6; ++step)
        journey.service.insert(
            "events_action_steps",
            {{"events_id", std::to_string(firstToday)},
             {"category", "Phone Call"},
             {"date", "2025-06-0" + std::to_string(step) + " 10:00:00"},
             {"notes", "Went over the discharge plan with the nursing staff, and agreed to "
                       "bring the outcomes report to the next in-service, with copies for "
                       "the charge nurses of both wards."}});
    journey.signIn();
    journey.open("events", firstToday);
    journey.tap("Previous Call/Visit Notes");
    // The cast is unchecked and relies on the open event screen being a QVView.
    const auto* view = static_cast<QVView*>(journey.tabs().activeView());
    const QWidget* port = view->scroller()->viewport();
    const QWidget* header = view->findChild<QWidget*>("Previous Call/Visit Notes");
    const QWidget* table = view->findChild<QWidget*>("previousNotes");
    ASSERT_TRUE(header && table);
    // A group taller than the view could never show both its edges, and the checks below would
    // mean nothing.
    ASSERT_LT(header->height() + table->height(), port->height()) << "the group fits the view";
    // Both positions are in the viewport's coordinates: the header's top may not lie above 0, nor
    // the table's bottom below the viewport's height.
    EXPECT_GE(header->mapTo(port, QPoint()).y(), 0);
    EXPECT_LE(table->mapTo(port, QPoint(0, table->height())).y(), port->height());
}

} // namespace qv
