/*
 * Drives the record form the way a user does, by tapping labels and editing fields, then looks at
 * the screen, the device's database and the service's rows. A test signs in, opens a record by its
 * server id and acts on it; faults are planted in the service or by SQL on the device, before the
 * step they are to disturb. Server ids and local ids are different numbers, and localId() leads
 * from the first to the second. A second fixture builds on the first to prepare a record that is
 * merged into another while its form is open.
 */
#include "driver/RecordJourney.h"
#include "kit/Environment.h"
#include "screens/records/QVRecordView.h"
#include "support/Json.h"
#include "widgets/forms/QVFormItem.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr char unsavedChanges[] = "You have unsaved changes. Would you like to discard these changes?";

class RecordView : public testing::Test, public RecordJourney {
protected:
    // The cast is unchecked, so a record form must be the active view when this is called.
    QVRecordView& screen() { return *static_cast<QVRecordView*>(tabs().activeView()); }
    // Reads the device's own copy, found by its server id, and not what the form shows or the
    // service holds.
    Value stored(const char* column)
    {
        return scalar("SELECT " + Sql::name(column) + " FROM contacts WHERE qv_id = 3001");
    }

    // The trigger makes SQLite refuse an insert into modified_records. RAISE(ABORT) undoes just
    // the failing statement and leaves an open transaction open, so a contact written before it in
    // the same transaction stays unless the application rolls back.
    void breakChangeLog()
    {
        query("CREATE TRIGGER full_log BEFORE INSERT ON modified_records BEGIN SELECT RAISE(ABORT, 'log is "
              "full'); END");
    }
};

TEST_F(RecordView, HasOneColumnUprightAndTwoOnItsSide)
{
    signIn();
    open("contacts", alice);
    EXPECT_EQ(item("work"), nullptr) << "a group is built when it is first opened";
    EXPECT_GT(item("last_name")->y(), item("first_name")->y());
    rotate();
    EXPECT_EQ(item("last_name")->y(), item("first_name")->y());
    // QRect::right() is the last pixel inside the rectangle, so one more is where a neighbour
    // without a gap begins.
    EXPECT_EQ(item("last_name")->x(), item("first_name")->geometry().right() + 1);
    EXPECT_EQ(item("title")->height(), item("contact_type")->height());
}

TEST_F(RecordView, RightsFollowTheUsersLevel)
{
    // The first four rows rest on the user and the table alone. The last two override them through
    // the registry, once with a level given as text and once as a number: the first takes both
    // rights from the liaison, the second takes deleting from the manager and leaves editing.
    const struct {
        const char *email, *registry, *obj;
        bool edits, deletes;
    } cases[] = {
        {qvservice::managerEmail, "{}", "contact_accounts", true, true},
        {qvservice::managerEmail, "{}", "referrals", false, false},
        {qvservice::liaisonEmail, "{}", "contact_accounts", false, false},
        {qvservice::liaisonEmail, "{}", "contacts", true, true},
        {qvservice::liaisonEmail, R"({"level": {"contacts": "2"}})", "contacts", false, false},
        {qvservice::managerEmail, R"({"deleteLevel": {"contact_accounts": 4}})", "contact_accounts", true,
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The profile is changed before signing in, so that the session starts with the registry
        // of its case.
        backend.service.patchProfile(each.email, std::string(R"({"registry":)") + each.registry + '}');
        signIn(each.email);
        open(each.obj, scalar("SELECT qv_id FROM " + Sql::name(each.obj)).integer());
        EXPECT_EQ(bool(shows("Save")), each.edits);
        EXPECT_EQ(bool(shows("Delete")), each.deletes);
        if (screen().obj == u"contact_accounts") {
            tap("Referral Profile");
            EXPECT_EQ(bool(shows("Annual Revenue")), each.email == qvservice::managerEmail);
        }
        // A field of someone without the right to edit still shows, but tapping it must open no
        // editor.
        tap("Owner");
        EXPECT_EQ(editorIsOpen(), each.edits);
        signOut();
    }
}

TEST_F(RecordView, ListsTheMissingFieldsOfOpenedGroupsOnly)
{
    // A required relation in a group other than the first. It is defined before signing in, so the
    // device's form has it.
    backend.service.defineField(
        "contacts", {"clinic", "Clinic", "select", "int(11)", "Profile", "contact_accounts", true});
    signIn();
    open("contacts");
    EXPECT_TRUE(shows("New Contact"));
    EXPECT_FALSE(shows("Delete") || shows("New Event"));
    edit("First Name", "Ida");
    tap("Save");
    // The required Clinic is empty too, but its group has not been opened yet and the message
    // leaves it out. Once Profile has been tapped, the same save names both fields.
    EXPECT_TRUE(shows("Please complete the following information:\n\n- Last Name"));
    tap("OK");
    tap("Profile");
    tap("Save");
    EXPECT_TRUE(shows("Please complete the following information:\n\n- Last Name\n- Clinic"));
}

TEST_F(RecordView, ANewRecordIsStoredOnceHoweverOftenSaveIsTapped)
{
    signIn();
    open("contacts");
    edit("First Name", "Ida");
    edit("Last Name", "Nash");
    tap("Account");
    tap("Lakeview Medical Center");
    tap("Save");
    tap("Record History");
    // Saving is called directly on the form, and settle() comes after both calls, so nothing
    // between them waits for an earlier save to finish.
    screen().saveRecord();
    screen().saveRecord();
    settle();

    EXPECT_FALSE(onRecordScreen());
    const auto rows = backend.service.rows("contacts", {{"last_name", "Nash"}});
    ASSERT_EQ(rows.size(), 1U);
    // The service's row must refer to the account by its server id. The recent items below are
    // kept by local id, which is why the new row's id goes through localId() there.
    EXPECT_EQ(rows[0].at("contact_accounts_id"), "2001");
    ASSERT_FALSE(app().recentItems().isEmpty());
    EXPECT_EQ(app().recentItems().first().record_id, localId("contacts", std::stoll(rows[0].at("id"))));
}

TEST_F(RecordView, NothingIsWrittenWithoutItsChangeLogEntry)
{
    signIn();
    breakChangeLog();
    // Id 0 opens a new contact and alice an existing one, so that the log refuses both an insert
    // and an update. No row named Nash may be left after either.
    for (const ServerId id : {ServerId(0), alice}) {
        open("contacts", id);
        edit("First Name", "Ida");
        edit("Last Name", "Nash");
        tap("Save");
        EXPECT_TRUE(showsPart("log is full"));
        tap("OK");
        EXPECT_TRUE(shows("Nash")) << "the edits are kept";
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM contacts WHERE last_name = 'Nash'"), Value(0));
    }
    // Alice's form is still open from the last round. Deleting needs a log entry as well, so her
    // status has to stay 1.
    tap("Delete");
    tap("OK");
    EXPECT_TRUE(showsPart("log is full"));
    EXPECT_EQ(stored("status"), Value(1));
}

TEST_F(RecordView, ARelationToARecordThatIsNotOnTheDeviceSurvivesASave)
{
    backend.service.defineField("contacts",
                                {"users_id", "Owner", "select", "int(11)", "Contact Details", "users", true});
    signIn();
    // Neither 777 nor 888 is the id of a row on the device, so the form has nothing to show for
    // them. It must keep the numbers instead of writing an empty relation, and must not call the
    // required Owner missing.
    query("UPDATE contacts SET contact_accounts_id = 777, users_id = 888 WHERE qv_id = 3001");
    open("contacts", alice);
    edit("Title", "Chief");
    tap("Save");
    EXPECT_EQ(stored("title"), Value("Chief"));
    EXPECT_EQ(stored("contact_accounts_id"), Value(777));
    EXPECT_EQ(stored("users_id"), Value(888));
}

TEST_F(RecordView, DeletesAfterAsking)
{
    signIn();
    open("contacts", alice);
    tap("Delete");
    EXPECT_TRUE(shows("Are you sure you want to delete this contact?"));
    tap("Cancel");
    EXPECT_EQ(stored("status"), Value(1));
    tap("Delete");
    tap("OK");
    EXPECT_FALSE(onRecordScreen());
    EXPECT_TRUE(app().recentItems().isEmpty());
    // Deleting marks the row: it is still on the service, with status 0.
    EXPECT_EQ(backend.service.row("contacts", alice).at("status"), "0");
}

// Follows one contact through two rows on the device. id is its number on the service, and
// original is the local row the user first saved, which has to outlive the copy. The helpers
// return void because the ASSERT macros leave the function they stand in, which they can do only
// from a void one.
struct MergedCopy : RecordView {
    ServerId id = 0;
    LocalId original = 0;

    /// Opens a form on the server's copy of a new contact, which the commit then merges into the original:
    /// the reply to the contact's insert is lost, and the copy, changed meanwhile, comes down beside it.
    void openTheCopyAndMergeIt()
    {
        signIn();
        // Dates are kept to the second, so moving the clock on by two keeps what follows apart
        // from what came before.
        advance(std::chrono::seconds(2));
        open("contacts");
        edit("First Name", "Ida");
        edit("Last Name", "Nash");
        // The service stores the contact but the device never learns its id, so its insert stays
        // pending.
        backend.service.loseReply("commit");
        tap("Save");
        const auto held = backend.service.rows("contacts", {{"last_name", "Nash"}});
        ASSERT_EQ(held.size(), 1U);
        id = std::stoll(held[0].at("id"));
        // Has to be read now, while the name Nash belongs to one row on the device.
        original = scalar("SELECT id FROM contacts WHERE last_name = 'Nash'").integer();
        advance(std::chrono::seconds(2));
        backend.service.update("contacts", id, {{"first_name", "Ada"}});
        // With this commit refused, the insert is still pending when the download brings the
        // service's row, and the device takes that row for another contact. The OK below closes
        // the message about the failure.
        backend.service.fail("commit");
        advance(std::chrono::seconds(2));
        sync();
        tap("OK");
        const LocalId copy = localId("contacts", id);
        ASSERT_TRUE(copy != 0 && copy != original);

        open("contacts", id);
        advance(std::chrono::seconds(2));
        // This time the commit goes through and gives the original its server id. The form opened
        // just before was made for the copy, and the id now leads to another row than the one it
        // was opened on.
        sync();
        ASSERT_EQ(localId("contacts", id), original);
    }
    void expectOnTheServer(const char* field, const char* value)
    {
        ASSERT_FALSE(onRecordScreen()) << texts().join(" | ").toStdString();
        EXPECT_EQ(backend.service.row("contacts", id).at(field), value);
        // The name was changed on the service after the user typed Ida, so Ada shows that the save
        // sent no stale name along. The empty log shows that no change is left waiting.
        EXPECT_EQ(backend.service.row("contacts", id).at("first_name"), "Ada");
        EXPECT_EQ(scalar("SELECT count(*) FROM modified_records"), Value(0));
    }
};

TEST_F(MergedCopy, AFormOpenOnItSavesTheOriginal)
{
    openTheCopyAndMergeIt();
    edit("Title", "Chief");
    tap("Save");
    expectOnTheServer("title", "Chief");
}

TEST_F(MergedCopy, AFormOpenOnItDeletesTheOriginal)
{
    openTheCopyAndMergeIt();
    tap("Delete");
    tap("OK");
    expectOnTheServer("status", "0");
}

TEST_F(RecordView, EveryWayOutAsksBeforeDiscardingEdits)
{
    signIn();
    tap("Accounts tab");
    open("contact_accounts", lakeview);
    edit("Name", "Renamed");
    // Cancel has to leave both the form and the edit in place, and so the next way out can be
    // tried without editing again.
    const auto asksAndStays = [this] {
        ASSERT_TRUE(shows(unsavedChanges));
        tap("Cancel");
        EXPECT_TRUE(shows("Renamed"));
    };
    for (const char* button :
         {"Related Events", "Related Contacts", "New Event", "Accounts", "Accounts tab"}) {
        SCOPED_TRACE(button);
        tap(button);
        asksAndStays();
    }
    back();
    asksAndStays();

    tap("Related Contacts");
    tap("OK");
    // The list opened from the account is tied to it by local id, not by the server id the account
    // was opened with.
    EXPECT_EQ(tabs().activeView()->data["contact_accounts_id"].integer(),
              localId("contact_accounts", lakeview));
    // The row changes while the form is covered by the list. Going back must read it again, and
    // show neither the discarded edit nor the name loaded at first.
    query("UPDATE contact_accounts SET name = 'Downloaded since' WHERE qv_id = 2001");
    back();
    EXPECT_EQ(item("name")->value(), "Downloaded since");
}

TEST_F(RecordView, OnePressOfBackClosesASelectListWithItsEditor)
{
    signIn();
    open("contacts");
    // Type opens an editor with a list over it, and the first press of back has to close the two
    // together.
    tap("Type");
    back();
    EXPECT_FALSE(editorIsOpen());
    back();
    EXPECT_FALSE(onRecordScreen()) << "the key leaves an untouched new record without asking";
}

TEST_F(RecordView, MileageChecksItsReadingsAndIsStamped)
{
    // The device keeps a zone an hour from the server's, whose clock the stamp is on.
    const DeviceZone eastern("America/New_York");
    signIn();
    open("mileage");
    EXPECT_TRUE(shows("New Mileage Entry"));
    // The Save that follows belongs to the date's editor and accepts the day it offers, which must
    // be the server's day.
    tap("Date");
    tap("Save");
    // 850 after 900 is refused. Equal readings are taken, so 900 after 900 is the smallest ending
    // that passes.
    edit("Beginning Mileage", "900");
    edit("Ending Mileage", "850");
    tap("Last Modified");
    EXPECT_FALSE(editorIsOpen());
    tap("Save");
    EXPECT_TRUE(shows("Ending mileage must be greater than or equal to the beginning mileage."));
    tap("OK");
    edit("Ending Mileage", "900");
    tap("Save");
    // The clock has not been moved since the save, so the service's time is the stamp to expect,
    // and its first ten characters are the date.
    const QString serverClock = QString::fromStdString(backend.service.date());
    EXPECT_THAT(
        query("SELECT users_id, status, date, last_modified_on FROM mileage WHERE ending_mileage = 900"),
        ElementsAre(Value::record({{"users_id", 101},
                                   {"status", 1},
                                   {"date", serverClock.left(10)},
                                   {"last_modified_on", serverClock}})));
}

TEST_F(RecordView, BrokenDefinitionsDoNotBreakTheForm)
{
    signIn();
    // Breaks the definitions in several ways at once: a group that is a number, a group without
    // fields, an ordered field that is not defined, an unknown type with a length that is no
    // number, a field in a group that is not listed, a relation without a table, a choice without
    // options and a null field.
    const Value definitions = json(R"({
        "groups": ["Record Details", "Empty", 7], "fieldOrder": ["title", "ghost", "city", "zip", "email", "npi"],
        "fields": {"title": {"type": "Hologram", "length": "x,y"}, "city": {"type": "text", "group": "Unlisted"},
                   "zip": {"type": "select", "label": "No Target", "rel": {"fields": 3}},
                   "email": {"type": "radio", "label": "No Options"}, "npi": null}})");
    // Changing the row alone does not reach definitions already in memory, so they are loaded
    // again before the form is opened.
    query(
        {"UPDATE object_list SET model = ? WHERE database_table = 'contacts'", {toEscapedJson(definitions)}});
    ASSERT_TRUE(succeeded(await([&](auto done) { core().db.loadModels(true, done); })));

    open("contacts", alice);
    EXPECT_FALSE(shows("Empty") || shows("Unlisted"));
    // Each round opens the editor of a field that has nothing to offer and closes it with the
    // editor's own Save. The Save after the loop is the form's.
    for (const char* label : {"No Target", "No Options"}) {
        tap(label);
        tap("Save");
    }
    tap("Save");
    EXPECT_FALSE(onRecordScreen());
}

} // namespace
} // namespace qv
