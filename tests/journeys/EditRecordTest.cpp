#include "driver/RecordJourney.h"

namespace qv {

TEST(EditRecord, AnOfflineEditReachesTheServerAfterARestartAndChangesNothingElse)
{
    RecordJourney journey;
    qvservice::Service& service = journey.backend.service;
    // Values that the form shows rounded, and one that points at an account which the device lacks.
    service.defineField("contacts", {"seen", "Last Seen", "datetime", "datetime", "Profile"});
    service.defineField("contacts", {"score", "Score", "number", "double", "Profile"});
    const std::string elsewhere =
        service.rows("contact_accounts", {{"city", "Milton"}, {"phone_1", "(608) 555-0199"}})[0]["id"];
    service.update("contacts", RecordJourney::alice,
                   {{"seen", "2025-01-05 13:07:09"}, {"score", "-2.75"}, {"contact_accounts_id", elsewhere}});
    qvservice::Row expected = service.row("contacts", RecordJourney::alice);

    journey.signIn();
    journey.goOffline();
    journey.tap("Contacts tab");
    journey.tap("Hartman");
    for (const char* group : {"Record History", "Profile", "Address", "Phone and Email"})
        journey.tap(group);
    journey.edit("Mobile", "615 555 0142");
    journey.tap("Save");
    EXPECT_FALSE(journey.onRecordScreen());
    EXPECT_EQ(service.row("contacts", RecordJourney::alice), expected);

    journey.restart();
    journey.goOnline();
    journey.signIn();
    qvservice::Row stored = service.row("contacts", RecordJourney::alice);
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
    EXPECT_TRUE(journey.shows("0 results found on device."));
    journey.tap("Continue search on server");
    journey.tap(name);
    journey.tap("Save");
    EXPECT_TRUE(journey.shows(name));
    journey.tap("Save");

    const qvservice::Service& service = journey.backend.service;
    EXPECT_EQ(service.row("contacts", RecordJourney::alice).at("contact_accounts_id"),
              service.rows("contact_accounts", {{"name", name.toStdString()}})[0].at("id"));
}

} // namespace qv
