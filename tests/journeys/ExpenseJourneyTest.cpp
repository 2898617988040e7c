/*
 * Drives the expense form through taps and typed text, then checks what reached the device's own
 * database and the service's tables. A test first shapes the service's rows and the user's
 * profile, then signs in, because signing in brings that data to the device. The fixture adds the
 * steps that several tests repeat, and holds a reference to the service so that rows can be
 * changed behind the app's back. Two kinds of id occur: the service's, such as 8001, and the
 * device's own, which `localId` looks up. Going offline keeps edits on the device until a sync.
 */
#include "driver/RecordJourney.h"

#include "support/Json.h"
#include "widgets/forms/QVFormItem.h"

namespace qv {
namespace {

constexpr ServerId lunch = 8001;
constexpr ServerId drive = 8002;

class ExpenseJourney : public RecordJourney {
public:
    using RecordJourney::RecordJourney;

    // Refers into the base class's `backend`, which is built before this member is bound, so it
    // stays valid as long as the journey does.
    qvservice::Service& service = backend.service;

    // `registry` must be the text of a whole JSON object, since it is pasted in as it stands:
    // `{"odoRequired": "1"}` becomes `{"registry":{"odoRequired": "1"}}`. The patch precedes the
    // sign-in so that the session starts with it.
    void signInWith(const std::string& registry, const char* email = qvservice::managerEmail)
    {
        service.patchProfile(email, R"({"registry":)" + registry + "}");
        signIn(email);
    }
    // Takes the device's id of the event, not the service's. Record id 0 asks for a new expense,
    // and the event travels along as `events_id` for the form to fill itself from. No tap is
    // involved here, so the screen has to settle before a test looks at it.
    void openFromEvent(LocalId event)
    {
        core().controllers.dispatchRecordView("expenses", 0, Value::record({{"events_id", event}}));
        settle();
    }
    void chooseCategory(const QString& category)
    {
        tap("Category");
        tap(category);
    }
    // Searches by the first word alone, "Yusuf" for "Yusuf Adler", then picks the full name from
    // what is found. This Save ends the choice of contacts; the expense itself still needs a Save
    // of its own.
    void addContact(const QString& name)
    {
        tap("Add Contact");
        fill("Search", name.section(' ', 0, 0));
        tap(name);
        tap("Save");
    }
    /// Taps the text, and closes the alert that must follow.
    void expectAlert(const QString& text, const QString& message)
    {
        // A wrong message is recorded without stopping the test, so OK is still tapped and the
        // alert does not cover the form for the next step.
        tap(text);
        EXPECT_TRUE(shows(message));
        tap("OK");
    }
    /// The server's ids of the expense's contacts.
    QStringList contactsOf(const std::string& expense)
    {
        QStringList ids;
        for (const qvservice::Row& link : service.rows("trans_contacts", {{"expenses_id", expense}}))
            ids.append(QString::fromStdString(link.at("contacts_id")));
        // Sorted as text, so that a comparison does not depend on the order in which the service
        // returns the links.
        ids.sort();
        return ids;
    }
};

} // namespace

// The expense is made from an event that the server has not seen yet, so the two can refer to each
// other only by device ids. The sync has to turn both references into server ids.
TEST(Expenses, AnEventAndItsMileageExpenseMadeOfflineReachTheServer)
{
    // The first pair fixes the element type, which lets the second be written as a plain brace
    // list. Each device gets a journey and a service of its own, or the counts of one row below
    // would fail on the second round.
    for (const auto& [name, device] : {std::pair{QString("phone"), phone()}, {"tablet", tablet()}}) {
        ExpenseJourney journey(device);
        // Inserted before the sign-in, because once offline the search can find a contact only in
        // the device's database.
        journey.service.insert("contacts", {{"first_name", "Yusuf"}, {"last_name", "Adler"}});
        journey.signIn();
        journey.goOffline();
        Value event = json(R"({"subject": "County rounds", "notes": "Visit the clinics", "users_id": 101,
                                     "start": "2026-03-07 09:00:00", "end": "2026-03-07 10:00:00"})");
        // Attendees are keyed by the device's contact ids, hence the lookup from the service's id.
        // The ids are the keys of the record, and the values stay empty.
        const Value alice =
            Value::record({{QString::number(journey.localId("contacts", RecordJourney::alice)), ""}});
        event.set("attendees", Value::record({{"contacts", alice}}));
        const Response saved = await([&](auto done) { journey.core().qvevents.save(event, done); });
        journey.openFromEvent(saved.data["id"].integer());
        journey.screenshot("expense-new-" + name);
        journey.chooseCategory("Mileage");
        journey.edit("Beginning Mileage", "100");
        journey.edit("Ending Mileage", "112.5");
        journey.addContact("Yusuf Adler");
        journey.screenshot("expense-mileage-" + name);
        journey.tap("Save");
        EXPECT_FALSE(journey.onRecordScreen());

        journey.goOnline();
        journey.sync();
        // Nobody typed this purpose: it is the event's notes, carried over into the new expense.
        const auto expenses = journey.service.rows("expenses", {{"business_purpose", "Visit the clinics"}});
        ASSERT_EQ(expenses.size(), 1u);
        const std::string id = expenses[0].at("id");
        const auto events =
            journey.service.rows("events", {{"subject", "County rounds"}, {"expenses_id", id}});
        ASSERT_EQ(events.size(), 1u);
        // The amount follows from the readings: 112.5 - 100 = 12.5 miles, and 12.5 x 0.58 = 7.25.
        // Together with the query above, this checks the link in both directions, the event's
        // `expenses_id` and the expense's `events_id`.
        EXPECT_THAT(expenses[0], testing::IsSupersetOf(qvservice::Row{{"category", "Mileage"},
                                                                      {"amount", "7.25"},
                                                                      {"approved", "N/A"},
                                                                      {"users_id", "101"},
                                                                      {"events_id", events[0].at("id")}}));
        // The service returns these numbers with two decimals, so the typed 112.5 has to be looked
        // up as "112.50".
        const qvservice::Row trip{
            {"expenses_id", id}, {"start", "100.00"}, {"end", "112.50"}, {"miles", "12.50"}};
        EXPECT_EQ(journey.service.rows("expenses_mileage", trip).size(), 1u);
        // One contact came along as the event's attendee, the other was added on the form.
        EXPECT_EQ(journey.contactsOf(id).size(), 2);
    }
}

// With an offset of -8, 01:00 on 7 March is 17:00 on 6 March, so a form that took the date
// straight from the stored text would show the wrong day.
TEST(Expenses, TakeTheEventsDayOnTheUsersClock)
{
    ExpenseJourney journey;
    journey.service.patchProfile(qvservice::managerEmail, R"({"tz": {"offset": "-8"}})");
    journey.service.update("events", 5001,
                           {{"start", "2026-03-07 01:00:00"}, {"contact_accounts_id", "2001"}});
    journey.signIn();
    journey.openFromEvent(journey.localId("events", 5001));
    EXPECT_TRUE(journey.shows("03/06/2026"));
    EXPECT_TRUE(journey.shows("Lakeview Medical Center"));

    // No event on the device has this id. The message has to replace the form, so its "Details"
    // section must be absent as well.
    journey.openFromEvent(9999);
    EXPECT_TRUE(journey.shows("Event not found."));
    EXPECT_FALSE(journey.shows("Details"));
}

TEST(Expenses, MileageIsComputedAndCheckedBeforeAnythingIsWritten)
{
    ExpenseJourney journey;
    // `mileageTypes` separates its categories with a bar. Here it makes "Other" a mileage category
    // too, and `odoRequired` makes Save insist on both readings.
    journey.signInWith(R"({"odoRequired": "1", "mileageTypes": "Mileage|Other"})");
    journey.goOffline();
    journey.open("expenses");
    EXPECT_FALSE(journey.shows("Miles Traveled"));
    journey.chooseCategory("Other");
    EXPECT_TRUE(journey.shows("Other expense to be reimbursed at $0.58 per mile"));
    journey.expectAlert("Amount", "This is a mileage expense, so you cannot edit the Amount directly.");

    journey.expectAlert("Save", "Beginning and ending mileage required.");
    journey.edit("Beginning Mileage", "5000");
    journey.edit("Ending Mileage", "4000");
    // 4000 - 5000 would give -1000; the form shows 0 instead of a negative distance.
    EXPECT_EQ(journey.item("miles")->value(), "0");
    journey.expectAlert("Save", "Beginning mileage must be less than the ending mileage.");
    // Edits wait in `modified_records` until they are sent. As the device is offline, a write by
    // one of the refused saves would still be found here.
    EXPECT_EQ(journey.scalar("SELECT COUNT(*) FROM modified_records"), Value(0));

    // The readings outlast the detour through Parking, and the amount typed there does not: back
    // on Mileage, 7000 - 5000 = 2000 miles at 0.58 make 1,160.00 again, in place of 9999.
    journey.edit("Ending Mileage", "7000");
    journey.chooseCategory("Parking");
    journey.edit("Amount", "9999");
    journey.chooseCategory("Mileage");
    EXPECT_TRUE(journey.shows("1,160.00"));
    journey.tap("Save");
    EXPECT_EQ(journey.scalar("SELECT amount FROM expenses ORDER BY id DESC").number(), 1160);
}

// The form is opened first, then the service changes the same expense, and a sync brings that to
// the device while the form still holds the older state. Saving must send only what the user did,
// the removal of contact 3001. A save of the whole form would drop contact 3002 and put the old
// miles back.
TEST(Expenses, AnEditKeepsWhatChangedElsewhereMeanwhile)
{
    ExpenseJourney journey;
    journey.service.insert("trans_contacts", {{"expenses_id", "8002"}, {"contacts_id", "3001"}});
    const ServerId trip =
        std::stoll(journey.service.rows("expenses_mileage", {{"expenses_id", "8002"}}).at(0).at("id"));
    journey.signIn();
    journey.open("expenses", drive);
    journey.service.insert("trans_contacts", {{"expenses_id", "8002"}, {"contacts_id", "3002"}});
    journey.service.update("expenses_mileage", trip, {{"miles", "500"}});
    journey.sync();

    journey.tap("Contacts [1]");
    journey.tap("Remove");
    journey.tap("Save");
    EXPECT_EQ(journey.contactsOf("8002"), QStringList{"3002"});
    EXPECT_EQ(journey.service.row("expenses_mileage", trip).at("miles"), "500.00");

    // Deleting leaves the service's row in place with status 0, and the event that pointed to the
    // expense has to let go of it.
    journey.open("expenses", lunch);
    journey.tap("Delete");
    journey.tap("OK");
    EXPECT_EQ(journey.service.row("expenses", lunch).at("status"), "0");
    EXPECT_TRUE(journey.service.rows("events", {{"expenses_id", "8001"}}).empty());
}

TEST(Expenses, WithoutTheEditRightTheApprovalIsReadAndNothingOpens)
{
    ExpenseJourney journey;
    // This approval has no `approved_on`, while the refusal below has one. The two texts must
    // differ accordingly: the date and reason appear only where they are stored.
    journey.service.update("expenses", lunch, {{"approved", "Yes"}, {"approved_by", "101"}});
    journey.service.update("expenses", drive,
                           {{"approved", "No"},
                            {"approved_by", "101"},
                            {"approved_on", "2026-01-05 10:00:00"},
                            {"reason_not_approved", "No receipt"}});
    journey.signInWith(R"({"level": {"expenses": "4"}})");
    journey.open("expenses", lunch);
    EXPECT_TRUE(journey.shows("Approved by Dana Whitfield")) << "no date is made up";

    journey.open("expenses", drive);
    EXPECT_TRUE(journey.shows("Not Approved by Dana Whitfield on 1/5/2026. Reason: No receipt"));
    journey.screenshot("expense-read-only");
    EXPECT_FALSE(journey.shows("Save"));
    // A read-only form still shows these fields, so their being disabled is checked one by one,
    // with the field's name in the failure message.
    for (const char* field : {"amount", "start", "end", "miles"})
        EXPECT_TRUE(journey.item(field)->disabled()) << field;
}

// A contact that stays pending must not hold up an expense saved after it. The contact is sent
// again with the expense and fails again, which is why the same alert appears twice.
TEST(Expenses, AnExpenseIsDeliveredWhileTheServiceKeepsANewContactOut)
{
    // The service takes the contact in, but never says so.
    const auto keepOut = [](const std::string& body) {
        // Only a reply that mentions contacts is altered, by giving it an empty list of accepted
        // ids; what it says of other objects passes through unchanged.
        Value reply = json_decode(body.c_str()).data;
        if (reply["data"].has("contacts"))
            reply.set("data", Value(reply["data"]).set("contacts", json(R"({"ids": [], "conflicts": []})")));
        return json_encode(reply).toStdString();
    };
    for (const auto& [name, device] : {std::pair{QString("phone"), phone()}, {"tablet", tablet()}}) {
        SCOPED_TRACE(name.toStdString());
        ExpenseJourney journey(device);
        journey.service.rewrite("commit", keepOut, qvservice::always);
        journey.signIn();

        journey.open("contacts");
        journey.edit("First Name", "Nora");
        journey.edit("Last Name", "Quill");
        journey.tap("Save");
        EXPECT_TRUE(journey.showsPart("an error occurred while syncing your data"));
        journey.tap("OK");

        journey.open("expenses");
        journey.chooseCategory("Parking");
        journey.edit("Amount", "9.50");
        journey.edit("Business Purpose", "Parking at the clinic");
        journey.tap("Save");
        EXPECT_TRUE(journey.showsPart("an error occurred while syncing your data"));
        journey.screenshot("kept-out-contact-alert-" + name);
        journey.tap("OK");

        EXPECT_EQ(journey.service.rows("expenses", {{"business_purpose", "Parking at the clinic"}}).size(),
                  1u);
        // Names every object still waiting, joined by commas. An expense left in the queue would
        // show up beside "contacts".
        EXPECT_EQ(journey.scalar("SELECT group_concat(object) FROM modified_records"), "contacts");
        // `qv_id` holds the server's id. It is still unset, since the reply never confirmed the
        // contact, yet the contact must remain in the list on the device.
        EXPECT_EQ(journey.scalar("SELECT ifnull(qv_id, 0) FROM contacts WHERE last_name = 'Quill'"), 0);
        journey.tap("Contacts tab");
        journey.tap("Last page");
        EXPECT_TRUE(journey.shows("Quill"));
        journey.screenshot("kept-out-contact-list-" + name);
    }
}

} // namespace qv
