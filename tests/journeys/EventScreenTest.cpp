#include "driver/Picking.h"
#include "driver/RecordJourney.h"
#include "support/Dates.h"
#include "widgets/forms/QVFormItem.h"

namespace qv {
namespace {

// Today is Wednesday 18 June 2025.
constexpr qvservice::Id firstToday = 5001;

class EventScreen : public RecordJourney {
public:
    using RecordJourney::RecordJourney;

    qvservice::Service& service = backend.service;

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
        journey.tap("Address", 1);
        journey.fill("Address 1", "12 Harbour Road");
        journey.fill("City", "Springfield");
        journey.tap("Save");
        journey.screenshot("event-filled-" + name);
        const QString start = journey.start();
        journey.tap("Save");
        ASSERT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");

        journey.goOnline();
        journey.sync();
        const auto events = journey.service.rows("events", {{"subject", "Wound care rounds"}});
        ASSERT_EQ(events.size(), 1u);
        // The server keeps US Central time, two hours ahead of the user's.
        EXPECT_EQ(events[0].at("start"), pdate(dbDateTime, strtotime(start) + 2 * 3600).toStdString());
        const std::string& id = events[0].at("id");
        EXPECT_EQ(journey.service.rows("events_attendees", {{"events_id", id}, {"status", "1"}}).size(), 2u);
        const auto links = journey.service.rows("object_address", {{"object_id", id}, {"status", "1"}});
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(journey.service.row("address", std::stoll(links[0].at("address_id"))).at("city"),
                  "Springfield");
    }
}

} // namespace qv
