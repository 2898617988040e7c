/*
 * Tests the settings screen: starting a sync, logging out and setting a pin. The fixture signs in
 * and opens the Settings tab before each of its tests; the test that runs on two devices builds
 * its own journeys instead. Requests are stalled on the service to hold a sync in the middle, and
 * the journey's clock is moved by hand, so timed runs happen at known moments. Logging out is
 * tried against edits still to be sent, records with unsaved changes, and sign-outs that the user
 * did not ask for.
 */
#include "driver/RecordJourney.h"
#include "sync/Edit.h"
#include "widgets/forms/QVFormItem.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

using namespace std::chrono_literals;

namespace qv {
namespace {

class SettingsTest : public testing::Test {
protected:
    SettingsTest()
    {
        journey.signIn();
        journey.tap("Settings tab");
    }

    // Makes an edit without any form, as a change that waits to be sent. The name is captured by
    // value, since the edit may run only after this function has returned, as it does when a
    // commit holds it up.
    void rename(const QString& name)
    {
        journey.core().qvsync.edit([name](Edit& edit) {
            edit.update("contacts", 1, Value::record({{"last_name", name}}));
        });
        journey.settle();
    }

    RecordJourney journey;
    // Must stay below `journey`: members are built in the order of their declaration, and this one
    // refers into it.
    qvservice::Service& service = journey.backend.service;
};

TEST_F(SettingsTest, SyncNowRunsOneSyncAndShowsItsTime)
{
    EXPECT_TRUE(journey.shows("6/18/2025 9:00 AM"));
    journey.advance(2min);
    // Keeps the first sync from finishing, so that the second tap meets one that is still running.
    service.stall("getUserData");
    journey.tap("Sync Now");
    EXPECT_TRUE(journey.shows("Sync started."));

    journey.tap("Sync Now");
    EXPECT_TRUE(journey.shows("Unable to start sync at this time. Please try again later."));
    journey.tap("OK");
    service.release();
    journey.waitFor("6/18/2025 9:02 AM");
    // The clock goes from 9:02 to 9:12, yet the time shown is 9:10: the timed run keeps its ten
    // minutes from 9:00 and is not put off by the sync at 9:02.
    journey.advance(10min);
    EXPECT_TRUE(journey.shows("6/18/2025 9:10 AM")) << "the ten-minute run shows its time as well";

    journey.goOffline();
    journey.tap("Sync Now");
    EXPECT_TRUE(journey.shows("It appears you are not connected to the internet. Please try again later."));
}

TEST_F(SettingsTest, LoggingOutWaitsForAnEditThatIsHeldUpByACommit)
{
    rename("First");
    // The first edit is on its way and gets no answer, so the second has to wait behind it.
    // Logging out now would lose it, and is therefore refused until the commit is released.
    service.stall("commit");
    journey.tap("Sync Now");
    rename("Second");
    journey.tap("Log Out");
    EXPECT_TRUE(journey.showsPart("You currently have pending changes."));
    journey.tap("OK");

    service.release();
    journey.waitFor("Sync finished.");
    journey.tap("Log Out");
    EXPECT_EQ(journey.tabs().activeView()->kind, ScreenKind::Login);
}

TEST(Settings, LogOutAsksFirstWhenARecordOnAnyTabHoldsUnsavedChanges)
{
    for (const auto& [name, device] : {std::pair{QString("phone"), phone()}, {"tablet", tablet()}}) {
        RecordJourney journey(device);
        qvservice::Service& service = journey.backend.service;
        // Remembered before anything is typed, to show at the end that the discarded title never
        // reached the service.
        const std::string title = service.row("contacts", RecordJourney::alice).at("title");
        journey.signIn();
        journey.tap("Contacts tab");
        journey.open("contacts", RecordJourney::alice);
        journey.edit("Title", "Chief of Staff");
        journey.tap("Settings tab");
        journey.tap("Log Out");
        journey.screenshot("logout-unsaved-" + name);
        EXPECT_TRUE(journey.shows("You have unsaved changes. Would you like to discard these changes?"));
        journey.tap("Cancel");
        EXPECT_EQ(journey.tabs().activeView()->kind, ScreenKind::Settings);
        journey.tap("Contacts tab");
        // Stops here if the record is gone, because the field read next exists only on its screen.
        ASSERT_TRUE(journey.onRecordScreen());
        EXPECT_EQ(journey.item("title")->value(), "Chief of Staff");

        journey.tap("Settings tab");
        journey.tap("Log Out");
        journey.tap("OK");
        EXPECT_EQ(journey.tabs().activeView()->kind, ScreenKind::Login);
        EXPECT_EQ(service.row("contacts", RecordJourney::alice).at("title"), title);
    }
}

TEST_F(SettingsTest, SignOutsThatTheUserDidNotAskForDoNotWaitForUnsavedRecords)
{
    // The fixture has already signed in, so a second sign-in is needed for the session to take up
    // the patched value.
    service.patchProfile(qvservice::managerEmail, R"({"registry": {"acttl": "120"}})");
    journey.signOut();
    journey.signIn();
    journey.tap("Contacts tab");
    journey.open("contacts", RecordJourney::alice);
    journey.edit("Title", "Chief of Staff");
    journey.advance(150s);
    journey.advance(60s);
    EXPECT_EQ(journey.tabs().activeView()->kind, ScreenKind::Login);
    // The question would wait for an answer from a user who may have left, so this sign-out must
    // go through without it.
    EXPECT_FALSE(journey.shows("You have unsaved changes. Would you like to discard these changes?"));
}

TEST_F(SettingsTest, APinIsAnnouncedOnlyWhenItWasSaved)
{
    journey.tap("Setup/Change Pin Code");
    journey.tap("Cancel");
    EXPECT_FALSE(journey.shows("Pin code saved."));

    journey.tap("Setup/Change Pin Code");
    // The pin has to be entered twice, and only the second Save stores it.
    for (int entry = 0; entry < 2; ++entry) {
        journey.fill("Pin code", "4821");
        journey.tap("Save");
    }
    EXPECT_TRUE(journey.shows("Pin code saved."));
}

TEST_F(SettingsTest, BackLeadsToTheDashboard)
{
    journey.tap("BACK");
    EXPECT_TRUE(journey.shows("DASHBOARD"));
}

} // namespace
} // namespace qv
