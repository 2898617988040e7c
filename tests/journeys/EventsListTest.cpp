/*
 * Walks the calendar list through its spans and pages, and checks that ticks and notes entered in
 * a row are stored. The walk is one long chain in which each span starts from the date left by the
 * step before, so its steps cannot be reordered. The other tests share a fixture that signs in and
 * opens the Calendar tab, then work on the first event of today. Expected texts and counts depend
 * on the fixed date and the sample data.
 */
#include "driver/Picking.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

#include <QAbstractButton>

namespace qv {
namespace {

// Today is Wednesday 18 June 2025, and the sample has 12 events in that month.
constexpr auto firstToday = "Fall prevention in-service";
constexpr qvservice::Id firstTodayId = 5001;
constexpr auto yesterday = "Quarterly outcomes review";
constexpr auto lastInJune = "State home care conference";

// The prefix keeps the screenshots of the two devices apart.
void walkThroughTheSpans(TestDevice device, const QString& shots)
{
    Journey journey(device);
    journey.signIn();
    journey.tap("Calendar");
    journey.screenshot(shots + "-events");
    EXPECT_TRUE(journey.shows("Wed. 6/18/2025"));
    EXPECT_TRUE(journey.shows("3 results"));
    EXPECT_FALSE(journey.shows("Start Date"));
    // One step back in a daily list is one day, to 17 June.
    journey.tap("Earlier");
    EXPECT_TRUE(journey.shows(yesterday));
    EXPECT_FALSE(journey.shows(firstToday));

    pick(journey, "Daily", "Monthly");
    // The month's events fill two pages, and the last one is on the second.
    journey.tap("Next page");
    EXPECT_TRUE(journey.shows("Jun. 2025"));
    EXPECT_TRUE(journey.shows(lastInJune));

    pick(journey, "Monthly", "Weekly");
    journey.screenshot(shots + "-events-week");
    EXPECT_TRUE(journey.shows("8 results"));
    // The week shown is 15 to 21 June, so one step later gives 22 to 28 June. That week must still
    // be there after a record has been opened and left.
    journey.tap("Later");
    journey.tap(lastInJune);
    EXPECT_EQ(journey.tabs().activeView()->kind, ScreenKind::Record);
    journey.back();
    EXPECT_TRUE(journey.shows("Jun. 22 - 28, 2025"));
    EXPECT_TRUE(journey.shows(lastInJune));

    // A custom range starts at today, not at the week that was on display.
    pick(journey, "Weekly", "Custom");
    EXPECT_TRUE(journey.shows("Jun. 18, 2025"));
    journey.tap("Start Date");
    journey.screenshot(shots + "-date-picker");
    // The start moves to 19 June, past the end on the 18th. The end has to follow, which is why
    // the label shows a single date.
    turnWheel(journey, "Day", 1);
    journey.tap("Save");
    EXPECT_TRUE(journey.shows("Jun. 19, 2025"));
    moveDate(journey, "End Date", "Year", 1);
    journey.screenshot(shots + "-events-range");
    EXPECT_TRUE(journey.shows("Jun. 19, 2025 - Jun. 19, 2026"));
    EXPECT_TRUE(journey.shows("4 results"));
    // The end goes from 2026 back to 2024, a year before the chosen start, and the list reports
    // that it has nothing to show.
    moveDate(journey, "End Date", "Year", -2);
    EXPECT_TRUE(journey.shows("There are no results to display."));

    journey.tap("BACK");
    EXPECT_EQ(journey.tabs().selectedTab(), Tab::Home);
}

TEST(EventsList, ByDayMonthWeekAndRangeOnAPhone)
{
    walkThroughTheSpans(phone(), "phone");
}

TEST(EventsList, ByDayMonthWeekAndRangeOnATablet)
{
    walkThroughTheSpans(tablet(), "tablet");
}

struct EventsListJourney : testing::Test {
    EventsListJourney()
    {
        journey.signIn();
        journey.tap("Calendar tab");
    }

    // A row without a box, or with a widget of another type, reads as not ticked.
    bool firstIsTicked()
    {
        const auto* box = qobject_cast<QAbstractButton*>(journey.find("Complete"));
        return box && box->isChecked();
    }

    void writeNotes(const QString& text)
    {
        journey.tap("Notes");
        journey.type(text);
        journey.screenshot("phone-event-notes");
        journey.tap("Save");
    }

    Journey journey;
};

TEST_F(EventsListJourney, ATickAndNotesMadeOfflineReachTheServer)
{
    journey.goOffline();
    writeNotes("Send the slides");
    journey.tap("Complete");
    // Offline, the tick brings up a message that has to be dismissed before the list can be used
    // again.
    EXPECT_TRUE(journey.showsPart("You have uncommitted changes"));
    journey.tap("OK");
    EXPECT_TRUE(firstIsTicked());

    journey.goOnline();
    journey.sync();
    const qvservice::Row event = journey.backend.service.row("events", firstTodayId);
    EXPECT_EQ(event.at("complete"), "Yes");
    // Notes written in the list are stored in this column.
    EXPECT_EQ(event.at("next_action_step"), "Send the slides");
}

TEST_F(EventsListJourney, ATickOrNotesThatCannotBeLoggedAreNotStoredAndTheUserIsTold)
{
    // The trigger makes each insert into the change log fail as a full disk would. The edit and
    // its log entry must stand or fall together, since an unlogged edit would never be sent.
    journey.query(
        "CREATE TRIGGER full BEFORE INSERT ON modified_records BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    journey.tap("Complete");
    journey.tap("OK");
    EXPECT_FALSE(firstIsTicked());

    writeNotes("Send the slides");
    journey.tap("OK");
    // The typed text stays on screen so that the user does not lose it, although the row below
    // shows that it was not stored.
    EXPECT_TRUE(journey.shows("Send the slides"));
    // Joining with NULL gives NULL in SQL, hence the IFNULL. An untouched event yields "No"
    // followed by nothing.
    EXPECT_EQ(journey.scalar({"SELECT complete || IFNULL(next_action_step, '') FROM events WHERE qv_id = ?",
                              {firstTodayId}}),
              "No");
}

TEST_F(EventsListJourney, AContactsEventsLeaveTheCalendarTabOnItsOwnPage)
{
    // Puts the Calendar tab on its second page, the state that the contact's list in another tab
    // must not disturb.
    pick(journey, "Daily", "Monthly");
    journey.tap("Next page");

    journey.tap("Contacts tab");
    journey.tap("Hartman");
    journey.tap("Related Events");
    journey.tap("Later");
    journey.screenshot("phone-events-of-contact");
    EXPECT_TRUE(journey.shows("Events by Contact: Alice Hartman"));
    EXPECT_TRUE(journey.shows(firstToday));
    EXPECT_FALSE(journey.shows(yesterday));
    journey.tap("BACK");
    EXPECT_EQ(journey.tabs().activeView()->obj, "contacts");

    journey.tap("Calendar tab");
    EXPECT_TRUE(journey.shows("2 of 2"));
}

} // namespace
} // namespace qv
