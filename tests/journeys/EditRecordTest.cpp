/*
 * Edits records through the form and compares what the service then stores with a snapshot taken
 * beforehand. Each test first shapes the service's fields and rows, since signing in is what
 * brings them to the device. Comparing whole rows catches a save that writes back a value the form
 * merely displayed, such as a rounded number or a default choice. The modification stamps are
 * copied from the stored row before such a comparison, because a save changes them.
 */
#include "driver/RecordJourney.h"
#include "widgets/forms/QVFormItem.h"

namespace qv {

TEST(EditRecord, AnOfflineEditReachesTheServerAfterARestartAndChangesNothingElse)
{
    RecordJourney journey;
    qvservice::Service& service = journey.backend.service;
    // Values that the form shows rounded, and one that points at an account which the device lacks.
    service.defineField("contacts", {"seen", "Last Seen", "datetime", "datetime", "Profile"});
    service.defineField("contacts", {"score", "Score", "number", "double", "Profile"});
    // The id is looked up by city and phone, so the test does not depend on how the sample numbers
    // its accounts.
    const std::string elsewhere =
        service.rows("contact_accounts", {{"city", "Milton"}, {"phone_1", "(608) 555-0199"}}).at(0).at("id");
    service.update("contacts", RecordJourney::alice,
                   {{"seen", "2025-01-05 13:07:09"}, {"score", "-2.75"}, {"contact_accounts_id", elsewhere}});
    // Taken after the seeding, this is the row that everything but the edited field must still
    // equal.
    qvservice::Row expected = service.row("contacts", RecordJourney::alice);

    journey.signIn();
    journey.goOffline();
    journey.tap("Contacts tab");
    journey.tap("Hartman");
    // With the groups open the seeded fields are on the form too, so the save has the chance to
    // disturb them.
    for (const char* group : {"Record History", "Profile", "Address", "Phone and Email"})
        journey.tap(group);
    journey.edit("Mobile", "615 555 0142");
    journey.tap("Save");
    EXPECT_FALSE(journey.onRecordScreen());
    // The save closed the form while offline, yet the service must not have changed so far.
    EXPECT_EQ(service.row("contacts", RecordJourney::alice), expected);

    // The edit has to outlive the process, so the restart comes before the connection returns. No
    // explicit sync follows: signing in must be enough to send it.
    journey.restart();
    journey.goOnline();
    journey.signIn();
    qvservice::Row stored = service.row("contacts", RecordJourney::alice);
    // The form turns the typed 615 555 0142 into this format before it is stored.
    expected["mobile"] = "(615) 555-0142";
    for (const char* stamp : {"last_modified_on", "last_modified_by"})
        expected[stamp] = stored[stamp];
    EXPECT_EQ(stored, expected);
}

TEST(EditRecord, PicksAnAccountThatOnlyTheServerHas)
{
    RecordJourney journey(tablet());
    const QString name = "Zephyr Point Surgery Center";
    journey.signIn();
    journey.open("contacts", RecordJourney::alice);
    journey.tap("Account");
    journey.fill("Search", "Zeph");
    // The device must come up empty first, otherwise the search on the server would prove nothing.
    EXPECT_TRUE(journey.shows("0 results found on device."));
    journey.tap("Continue search on server");
    journey.tap(name);
    // This Save accepts the picked account; the later one stores the contact.
    journey.tap("Save");
    EXPECT_TRUE(journey.shows(name));
    journey.tap("Save");

    const qvservice::Service& service = journey.backend.service;
    EXPECT_EQ(service.row("contacts", RecordJourney::alice).at("contact_accounts_id"),
              service.rows("contact_accounts", {{"name", name.toStdString()}})[0].at("id"));
}

TEST(EditRecord, ChoicesThatNobodyMadeAreStoredOnlyInANewRecord)
{
    for (const auto& [name, device] : {std::pair{QString("phone"), phone()}, {"tablet", tablet()}}) {
        RecordJourney journey(device);
        qvservice::Service& service = journey.backend.service;
        service.defineField("contacts", {"seen", "Last Seen", "datetime", "datetime", "Profile"});
        // Empty choices, and ones that are among no options.
        service.update("contacts", RecordJourney::alice,
                       {{"contact_type", ""},
                        {"preferred_contact", "Carrier pigeon"},
                        {"best_days", "Sunday"},
                        {"birthday", ""},
                        {"seen", ""}});
        service.update(
            "events", 5001,
            {{"importance", ""}, {"show_time_as", "Away"}, {"all_day", ""}, {"complete", "Perhaps"}});
        // Both snapshots hold the empty and unknown choices, which must come back unchanged after
        // unrelated edits.
        qvservice::Row contact = service.row("contacts", RecordJourney::alice);
        qvservice::Row event = service.row("events", 5001);

        journey.signIn();
        journey.open("contacts", RecordJourney::alice);
        for (const char* group : {"Phone and Email", "Profile", "Record History"})
            journey.tap(group);
        // The form shows Physician here although the record holds an empty string. The row
        // comparison further down proves that this display value is not saved.
        EXPECT_EQ(journey.item("contact_type")->value(), "Physician")
            << "an empty choice shows the first option";
        journey.edit("Title", "Chief of Staff");
        journey.screenshot("contact-empty-choices-" + name);
        journey.tap("Save");
        // A form that stays open means the save was refused, and the texts on screen then tell
        // why. Going on would only produce misleading failures.
        ASSERT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");
        journey.open("events", 5001);
        journey.edit("Subject", "Falls clinic");
        journey.tap("Save");
        ASSERT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");

        contact["title"] = "Chief of Staff";
        event["subject"] = "Falls clinic";
        // The tuples hold pointers, so the stamps are written into the snapshots themselves.
        for (auto [row, table, id] :
             {std::tuple{&contact, "contacts", RecordJourney::alice}, {&event, "events", ServerId(5001)}}) {
            const qvservice::Row stored = service.row(table, id);
            for (const char* stamp : {"last_modified_on", "last_modified_by"})
                (*row)[stamp] = stored.at(stamp);
            EXPECT_EQ(stored, *row) << table;
        }

        // Opening a table without an id starts a new record, where the displayed first option does
        // get stored.
        journey.open("contacts");
        journey.edit("First Name", "Ida");
        journey.edit("Last Name", "Nash");
        journey.tap("Save");
        const auto added = service.rows("contacts", {{"last_name", "Nash"}});
        ASSERT_EQ(added.size(), 1U);
        EXPECT_EQ(added[0].at("contact_type"), "Physician") << "a new record keeps the first option";
    }
}

TEST(EditRecord, AFieldThatPointsAtATableTheDeviceLacksIsSearchedOverShownAndKept)
{
    RecordJourney journey;
    qvservice::Service& service = journey.backend.service;
    // The last argument names the related table, which the device does not keep. The field can
    // therefore show no name, just the raw id 9.
    service.defineField(
        "contacts", {"business_lines_id", "Business Line", "select", "int(11)", "Profile", "business_lines"});
    service.update("contacts", RecordJourney::alice, {{"business_lines_id", "9"}});
    journey.signIn();

    // The search covers the contacts' fields, so it must still find its one result with a relation
    // that cannot be resolved.
    journey.fill("Search Term", "Hartman");
    journey.press(Qt::Key_Return);
    EXPECT_TRUE(journey.shows("Contacts [1 result]")) << journey.texts().join(" | ");
    journey.tap("Contacts tab");
    journey.tap("Hartman");
    journey.tap("Profile");
    journey.screenshot("unkept-relation");
    EXPECT_TRUE(journey.shows("Business Line"));
    EXPECT_TRUE(journey.shows("9"));
    journey.tap("9");
    EXPECT_TRUE(journey.onRecordScreen()) << "nothing to pick from";
    journey.tap("Phone and Email");
    // Saving a different field shows that the unresolved id neither blocks the save nor gets lost
    // on the way to the service.
    journey.edit("Mobile", "615 555 0142");
    journey.tap("Save");
    EXPECT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");
    journey.sync();
    const qvservice::Row stored = service.row("contacts", RecordJourney::alice);
    EXPECT_EQ(stored.at("mobile"), "(615) 555-0142");
    EXPECT_EQ(stored.at("business_lines_id"), "9");
}

} // namespace qv
