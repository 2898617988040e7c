#include "driver/Picking.h"
#include "driver/RecordJourney.h"
#include "kit/Environment.h"
#include "widgets/forms/QVFormItem.h"

namespace qv {
namespace {

constexpr auto firstToday = "Fall prevention in-service";

/// A user who keeps US Central time, as the sample's profile does, travels with the device's clock set to
/// Pacific/Kiritimati, 14 hours ahead of UTC: at 9:00 on Wednesday 18 June 2025 on the user's clock and the
/// server's, the device's reads 4:00 on Thursday.
void travel(TestDevice device, const QString& shots)
{
    RecordJourney journey(device);
    const DeviceZone travelling("Pacific/Kiritimati");
    journey.signIn();
    journey.screenshot(shots + "-kiritimati-dashboard");
    EXPECT_EQ(journey.find("Calendar")->accessibleDescription(), "3");

    journey.tap("Calendar");
    journey.screenshot(shots + "-kiritimati-events");
    EXPECT_TRUE(journey.shows("Wed. 6/18/2025"));
    EXPECT_TRUE(journey.shows("3 results"));
    EXPECT_TRUE(journey.shows(firstToday));
    pick(journey, "Daily", "Custom");
    EXPECT_TRUE(journey.shows("Jun. 18, 2025"));
    EXPECT_TRUE(journey.shows("6/18/2025"));

    // What the calendar calls today is the day that a new event starts on.
    journey.tap("New Item");
    journey.tap("Create New Event");
    ASSERT_TRUE(journey.onRecordScreen());
    EXPECT_EQ(journey.item("start")->dbvalue().text(), "2025-06-18 09:00:00");
    journey.back();
    journey.popups().closeAllOverlays();

    journey.backend.service.clearRequests();
    journey.tap("Contacts tab");
    journey.tap("Hartman");
    journey.edit("First Name", "Alicia");
    journey.tap("Save");
    EXPECT_FALSE(journey.onRecordScreen());
    journey.settle();
    const Rows commits = journey.backend.requests("commit");
    ASSERT_EQ(commits.size(), 1u);
    const Value sent =
        commits[0]["data"]["contacts"][QString::number(journey.localId("contacts", RecordJourney::alice))];
    EXPECT_EQ(sent["updated"]["first_name"], "Alicia");
    EXPECT_EQ(sent["updated"]["last_modified_on"], QString::fromStdString(journey.backend.service.date()));
}

} // namespace

TEST(AnotherZone, ATravellersDeviceShowsTheUsersDayAndStampsTheServersTimeOnAPhone)
{
    travel(phone(), "phone");
}

TEST(AnotherZone, ATravellersDeviceShowsTheUsersDayAndStampsTheServersTimeOnATablet)
{
    travel(tablet(), "tablet");
}

} // namespace qv
