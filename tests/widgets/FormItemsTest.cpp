/*
 * Edits the fields of a contact through the screen and compares what the form shows with what the
 * server stores. Fields and values are set up at the service first, then the client signs in,
 * opens Alice's record and uses the editors, which open as overlays above it. A value passes
 * through two steps: the editor puts it into the form item, and the record's own Save sends it to
 * the server. A few tests show a single form item without a record.
 */
#include "driver/RecordJourney.h"
#include "kit/Environment.h"
#include "widgets/controls/DateSpinner.h"
#include "widgets/controls/Label.h"
#include "widgets/forms/QVFormItemAddress.h"
#include "widgets/forms/QVFormItemExp.h"

#include <QLineEdit>

namespace qv {
namespace {

class FormItems : public testing::Test, public RecordJourney {
protected:
    /// Gives contacts the field, in their first group, and Alice the value.
    void define(qvservice::Field field, const std::string& stored = {})
    {
        // Fields of this group can be tapped at once, while tests that use other groups tap the
        // group's name first.
        field.group = "Contact Details";
        backend.service.defineField("contacts", field);
        if (!stored.empty())
            backend.service.update("contacts", alice, {{field.name, stored}});
    }

    void openAlice()
    {
        // Signing in comes after the definitions and stored values, so the client receives them
        // with its first data.
        signIn();
        open("contacts", alice);
    }

    // This and the next helper need an open editor, since they search the active overlay without
    // checking that there is one.
    DateSpinner* spinner() { return popups().activeOverlay()->findChild<DateSpinner*>(); }
    QString typedText() { return popups().activeOverlay()->findChild<QLineEdit*>()->text(); }
};

TEST_F(FormItems, EachKindShowsAndStoresWhatWasEntered)
{
    using Enter = std::function<void(const QString& label)>;
    const auto typing = [this](const QString& text) -> Enter {
        // The text is captured by value, because the returned function runs long after this call
        // has ended.
        return [=, this](const QString& label) { edit(label, text); };
    };
    const auto tapping = [this](const QStringList& texts) -> Enter {
        return [=, this](const QString& label) {
            // The label is tapped first, which opens the editor. With no further texts this checks
            // that a read-only field opens none.
            for (const QString& text : QStringList{label} + texts)
                tap(text);
        };
    };
    const auto spinning = [this](QDate date, QTime time = {0, 0}) -> Enter {
        return [=, this](const QString& label) {
            tap(label);
            // Sets the wheels in one go rather than by gestures. Without a time it stands at
            // midnight.
            spinner()->setDateTime({date, time});
            tap("Save");
        };
    };
    // Markup, quotes, a percent sign and a character outside the 16-bit range must pass through
    // display, database and transfer unchanged.
    const QString awkward = "<b>O'Neil</b> & \"Sons\" 100% \U0001F600";
    // The no-break spaces must survive too and not turn into plain ones.
    const QString lengthy = "One\n" + QString("two\u00a0three ").repeated(60);
    const char* colours = "set('Red','Dark Red','Blue')";
    // Each row gives the field's type, its database type, the value stored beforehand, the input,
    // and the text expected on the form and at the server. For example, "$1,234.5" in a
    // decimal(10,2) is shown as 1,234.50 and stored as 1234.50, a varchar(5) cuts "Madison" to
    // "Madis", and an emptied bigint becomes 0.
    const struct {
        const char *type, *dbtype, *before;
        Enter enter;
        QString shown, stored;
    } kinds[] = {
        {"text", "varchar(80)", "", typing(awkward), awkward, awkward},
        {"text", "varchar(5)", "", typing("Madison"), "Madis", "Madis"},
        {"Hologram", "varchar(80)", "", typing("unknown type"), "unknown type", "unknown type"},
        {"textarea", "text", "", typing(lengthy), lengthy, lengthy},
        {"number", "decimal(10,2)", "", typing("$1,234.5"), "1,234.50", "1234.50"},
        {"integer", "int(11)", "", typing("1234"), "1,234", "1234"},
        {"text", "bigint(20)", "7", typing(""), "0", "0"},
        {"phone", "varchar(20)", "", typing("615-555-0142"), "(615) 555-0142", "(615) 555-0142"},
        {"phone", "varchar(20)", "(615) 555-0142", typing(""), "", ""},
        {"date", "date", "", spinning({2024, 1, 5}), "1/5/2024", "2024-01-05"},
        {"date", "date", "1950-03-09", tapping({"Save"}), "3/9/1950", "1950-03-09"},
        {"datetime", "datetime", "", spinning({2024, 1, 5}, {0, 5}), "1/5/2024 12:05 AM",
         "2024-01-05 00:05:00"},
        {"timestamp", "datetime", "", spinning({2024, 1, 5}, {13, 7}), "1/5/2024 1:07 PM",
         "2024-01-05 13:07:00"},
        {"select", "enum('Low','High')", "Low", tapping({"High"}), "High", "High"},
        // Shown, but stored only in a new record.
        {"list", "enum('Low','High')", "", [](const QString&) {}, "Low", ""},
        {"checks", colours, "Dark Red", tapping({"Blue", "Save"}), "Dark Red, Blue", "Dark Red,Blue"},
        {"radio", "enum('Dark Red','Red')", "Dark Red", tapping({"Save"}), "Dark Red", "Dark Red"},
        {"radio", "enum('Dark Red','Red')", "", tapping({"Red", "Save"}), "Red", "Red"},
        {"plain", "varchar(20)", "fixed", tapping({}), "fixed", "fixed"},
        {"View", "datetime", "2024-01-05 13:07:09", tapping({}), "01/05/2024 1:07 PM", "2024-01-05 13:07:09"},
    };
    // The index comes from the element's address, so loops must go over the table by reference; a
    // copy would lie outside the array.
    const auto name = [&](const auto& kind) { return "kind_" + std::to_string(&kind - kinds); };

    for (const auto& kind : kinds)
        define({name(kind), name(kind), kind.type, kind.dbtype}, kind.before);
    openAlice();
    for (const auto& kind : kinds) {
        const QString field = QString::fromStdString(name(kind));
        kind.enter(field);
        ASSERT_FALSE(editorIsOpen()) << field;
        const QList<Label*> labels = item(field)->findChildren<Label*>();
        ASSERT_FALSE(labels.isEmpty()) << field;
        // The last label in an item holds its value.
        EXPECT_EQ(labels.last()->text(), kind.shown) << field;
    }
    // Earlier taps on Save closed single editors; this one saves the record.
    tap("Save");

    const qvservice::Row row = backend.service.row("contacts", alice);
    for (const auto& kind : kinds)
        EXPECT_EQ(QString::fromStdString(row.at(name(kind))), kind.stored) << name(kind);
}

TEST_F(FormItems, AnEmptyDateOpensOnThePresentOfTheUsersClock)
{
    define({"due", "Due", "date", "date"});
    define({"seen", "Seen", "datetime", "datetime"});
    // 9:00 on Wednesday for the user, 4:00 on Thursday on the device's clock.
    const DeviceZone travelling("Pacific/Kiritimati");
    openAlice();
    for (const char* label : {"Due", "Seen"}) {
        tap(label);
        EXPECT_EQ(spinner()->date(), QDate(2025, 6, 18)) << label;
        // Leaves the field empty, so it would open on the present again.
        tap("Cancel");
    }
    tap("Seen");
    // The hour on the device's clock would be 4.
    EXPECT_EQ(spinner()->time().hour(), 9);
}

TEST_F(FormItems, BadInputKeepsTheEditorOpenWithTheTypedText)
{
    define({"fee", "Fee", "number", "decimal(6,2)"}, "5");
    define({"pager", "Pager", "phone"});
    define({"visits", "Visits", "integer", "int(11)"}, "5");
    openAlice();
    const struct {
        QString label, typed, message;
    } cases[] = {{"Fee", "1.234", "Please enter a valid amount with up to 2 decimal places."},
                 {"Pager", "55512", "Please enter a valid phone number."},
                 {"Visits", "12.7", "Please enter a valid amount."}};
    for (const auto& each : cases) {
        edit(each.label, each.typed);
        EXPECT_TRUE(shows(each.message));
        // Going back closes the message alone; the editor beneath it must still hold the rejected
        // text.
        back();
        ASSERT_TRUE(editorIsOpen());
        EXPECT_EQ(typedText(), each.typed);
        tap("Cancel");
    }
    // The stored 5 is shown with the two decimals of its type.
    EXPECT_EQ(item("fee")->value(), "5.00");
    back();
    EXPECT_FALSE(onRecordScreen()) << "nothing was edited, so nothing is asked";
}

TEST_F(FormItems, LinksUseTheTypedTextAndCancelLeavesTheValue)
{
    openAlice();
    tap("Phone and Email");
    // The text is typed but not saved. The link must use it as it stands, so "nobody" is refused
    // and opens nothing.
    retype("Email", "nobody");
    tap("E-mail");
    EXPECT_TRUE(shows("Please enter a valid email address."));
    tap("OK");
    fill("Email", "ann@clinic.example");
    tap("E-mail");
    tap("Cancel");
    retype("Mobile", "6155550142");
    tap("Call");
    tap("Cancel");

    EXPECT_THAT(device.openedUrls,
                testing::ElementsAre(QUrl("mailto:ann@clinic.example"), QUrl("tel:615-555-0142")));
    const qvservice::Row stored = backend.service.row("contacts", alice);
    for (const char* field : {"email", "mobile"})
        EXPECT_EQ(item(field)->dbvalue().text().toStdString(), stored.at(field));

    tap("Address");
    tap(item("address_1"));
    tap("Map");
    // The editor was opened from the first address line, yet the map is asked for the city as
    // well.
    EXPECT_TRUE(device.openedUrls.last().query(QUrl::FullyDecoded).contains(stored.at("city").c_str()));
}

TEST_F(FormItems, AQuickNoteGoesInAtTheCursorOfATextArea)
{
    const QString note = "Book through the office manager.";
    // The keys move the cursor after typing. Without keys the note goes at the end, and Ctrl+Home
    // puts it at the start. Two steps left with Shift select "n.", which the note replaces, so
    // "Soon." becomes "Soo" and the note.
    const struct {
        QString typed;
        QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        QString saved;
    } cases[] = {
        {"Ring ahead. ", {}, "Ring ahead. " + note},
        {" Ring ahead.", {{Qt::Key_Home, Qt::ControlModifier}}, note + " Ring ahead."},
        {"Ring ahead.\nSoon.",
         {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}},
         "Ring ahead.\nSoo" + note},
    };
    openAlice();
    for (const auto& each : cases) {
        tap("Profile");
        retype("Notes", each.typed);
        for (const auto& [key, modifiers] : each.keys)
            press(key, modifiers);
        tap("Quick Note");
        tap(note);
        tap("Insert Note");
        // Inserting a note also closes the editor, without a tap on its Save.
        EXPECT_FALSE(editorIsOpen());
        EXPECT_EQ(item("notes")->value(), each.saved) << each.typed;
        tap("Save");
        EXPECT_EQ(QString::fromStdString(backend.service.row("contacts", alice).at("notes")), each.saved);
        // Saving leaves the record, so it is opened again for the next case.
        open("contacts", alice);
    }

    // With no note chosen the typed text is saved as it is.
    tap("Profile");
    retype("Notes", "typed");
    tap("Quick Note");
    tap("Insert Note");
    EXPECT_EQ(item("notes")->value(), "typed");
}

TEST_F(FormItems, AQuickNoteReplacesTheTextOfALine)
{
    // Turns the notes into a field of one line; it must be defined before the sign-in.
    backend.service.defineField("contacts", {"notes", "Notes", "text", "text", "Profile"});
    openAlice();
    tap("Profile");
    retype("Notes", "Ring ahead.");
    // The cursor at the start makes no difference here: the note takes the place of the whole
    // text.
    press(Qt::Key_Home);
    tap("Quick Note");
    tap("Prefers visits before 10 AM.");
    tap("Insert Note");
    EXPECT_FALSE(editorIsOpen());
    EXPECT_EQ(item("notes")->value(), "Prefers visits before 10 AM.");
}

TEST_F(FormItems, OpeningAnEditorDoesNotCutATextThatIsOverItsLimit)
{
    signIn();
    // A QLineEdit cuts its text to its maximum length, so opening and saving alone could shorten
    // this value.
    const auto* state = show(new QVFormItem("contacts", "state", json(R"({"state": "Wisconsin"})")));
    tap("State");
    tap("Save");
    EXPECT_EQ(state->value(), "Wisconsin");
}

TEST_F(FormItems, AnAddressIsEditedInFiveLinesAndShownOnOne)
{
    // A ZIP extension alone does not count as an address, and it is gone from the value once the
    // address is saved.
    auto* address = show(new QVFormItemAddress("events", "address", json(R"({"zip4": "1234"})")));
    tap("No Address");
    fill("City", "Milton");
    // The typed "wis" is recognised as a state and becomes WI.
    fill("State", "wis");
    fill("ZIP Code", "53563");
    tap("Save");
    EXPECT_TRUE(shows("Milton, WI 53563"));
    EXPECT_EQ(address->dbvalue(),
              json(R"({"address_1": "", "address_2": "", "city": "Milton", "state": "WI", "zip": "53563"})"));
}

TEST_F(FormItems, MilesAreLockedWhileOdometerReadingsAreRequired)
{
    // The setting belongs to the user's profile, so it is changed before signing in.
    backend.service.patchProfile(qvservice::managerEmail, R"({"registry": {"odoRequired": "1"}})");
    signIn();
    show(new QVFormItemExpMiles("expenses_mileage", "miles", json(R"({"miles": 12})")));
    // Tapping the value brings up the explanation in place of an editor.
    tap("12");
    EXPECT_TRUE(shows("This is a mileage expense, so you cannot edit the Miles Traveled directly."));
    EXPECT_FALSE(editorIsOpen());
}

} // namespace
} // namespace qv
