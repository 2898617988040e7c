/*
 * Operates the date picker and the month grid as a user would, by taps, wheels, resizing and
 * rotation, and checks the dates they hold, show and report. Today is 6/18/2025 in these tests,
 * taken from the user's clock, and several expected dates are counted from it.
 */
#include "driver/Picking.h"
#include "kit/Environment.h"
#include "widgets/controls/DatePicker.h"
#include "widgets/controls/EasyCal.h"
#include "widgets/popups/PopupService.h"

namespace qv {
namespace {

TEST(DatePicker, OnlySaveChangesTheDateAndTellsOfItOnceTheBoxHasGone)
{
    Journey journey;
    auto* picker = journey.show(new DatePicker("Due"));
    QStringList heard;
    const auto hear = [&](const DatePickerEvent& event) {
        // Checked inside the handler, because the box must already be closed when the event
        // arrives, not just by the end of the test.
        EXPECT_FALSE(journey.popups().activeOverlay());
        heard.append((event.type == DatePickerEvent::SAVE ? "saved " : "set ") + event.value + ' '
                     + event.dbvalue);
    };
    // Both signals feed one list, so the order of saves and plain changes is checked too.
    QObject::connect(picker, &DatePicker::saved, hear);
    QObject::connect(picker, &DatePicker::changed, hear);
    EXPECT_EQ(picker->dbvalue(), "");

    // The empty picker opens on 6/18/2025, so one month further is saved as 7/18/2025.
    moveDate(journey, "Due", "Month", 1);
    // Setting a value in code reports the given text in both fields of the event, although the
    // picker itself then holds 2013-03-08.
    picker->setValue("3/8/2013");
    journey.tap("Due");
    // Turning a wheel and leaving by Cancel or by the back key must neither change the date nor
    // add to the list.
    turnWheel(journey, "Day", 1);
    journey.tap("Cancel");
    journey.tap("Due");
    turnWheel(journey, "Year", 1);
    journey.back();
    EXPECT_EQ(picker->dbvalue(), "2013-03-08");

    moveDate(journey, "Due", "Day", -1);
    EXPECT_TRUE(journey.shows("3/7/2013"));
    EXPECT_EQ(heard, QStringList({"saved 7/18/2025 2025-07-18", "set 3/8/2013 3/8/2013",
                                  "saved 3/7/2013 2013-03-07"}));
}

TEST(DatePicker, AnEmptyOneOpensOnTheUsersToday)
{
    Journey journey;
    // 9:00 on Wednesday for the user, who keeps the server's zone, and 4:00 on Thursday on the device's
    // clock.
    const DeviceZone travelling("Pacific/Kiritimati");
    auto* picker = journey.show(new DatePicker("Due"));
    EXPECT_EQ(picker->date(), QDate(2025, 6, 18));
    moveDate(journey, "Due", "Day", 1);
    EXPECT_EQ(picker->dbvalue(), "2025-06-19");

    auto* grid = journey.show(new EasyCal);
    // Text that is not a date puts the grid on the user's today as well.
    grid->setValue("no date");
    EXPECT_EQ(grid->value(), "6/18/2025");
}

TEST(EasyCal, StepsThroughTheMonthsAndPutsEachDayUnderItsName)
{
    Journey journey;
    auto* grid = journey.show(new EasyCal);
    EXPECT_TRUE(journey.shows("July 2011"));

    // Stepping goes to the first of the next month, here across the end of the year, not to the
    // same day.
    grid->setValue("12/15/2011");
    journey.tap("Next month");
    EXPECT_EQ(grid->value(), "1/1/2012");
    journey.tap("Next month");
    // February 29, 2012 was a Wednesday. Dividing by 8 compares the columns coarsely instead of by
    // exact pixel.
    EXPECT_EQ(journey.positionOf("February 29, 2012").x() / 8, journey.positionOf("We").x() / 8);

    // 2100 is divisible by 100 but not by 400, so its February has 28 days. One step back makes
    // the three months December to February, which leaves March out.
    grid->setValue(QDate(2100, 1, 31));
    grid->setNumberOfMonths(3);
    journey.tap("Previous month");
    for (const char* text : {"December 2099", "January 2100", "February 28, 2100"})
        EXPECT_TRUE(journey.shows(text));
    EXPECT_FALSE(journey.showsPart("February 29"));
    EXPECT_FALSE(journey.showsPart("March"));

    grid->setValue("no date");
    EXPECT_EQ(grid->value(), "6/18/2025");
}

TEST(EasyCal, FollowsTheWindowsWidthAndFlagsEventsOnlyWhenSmall)
{
    Journey journey;
    auto* grid = new EasyCal;
    grid->setValue("6/1/2025");
    // Connected before the grid is shown, so that its first display already has the events. The
    // empty list for June 10 must not be flagged.
    QObject::connect(grid, &EasyCal::beforeDisplayChange, [grid] {
        grid->setEventData(json(R"({"2025-06-09": [{}], "2025-06-10": [], "2025-06-18": [{}, {}]})"));
    });
    journey.show(grid);
    journey.screenshot("phone-month-grid");
    EXPECT_EQ(grid->width(), 400);
    EXPECT_TRUE(journey.shows("June 9, 2025, has events"));
    EXPECT_TRUE(journey.shows("June 10, 2025"));

    journey.resize({799, 800});
    journey.screenshot("medium-month-grid");
    EXPECT_TRUE(journey.shows("Wed"));
    // Turning a window of 799 by 800 makes it one pixel wider, enough to pass from short to full
    // day names and to lose the event flags.
    journey.rotate();
    EXPECT_TRUE(journey.shows("Wednesday"));
    EXPECT_TRUE(journey.shows("June 9, 2025"));
}

TEST(EasyCal, FillsATablet)
{
    Journey journey(tablet());
    auto* grid = journey.show(new EasyCal);
    grid->setValue("6/1/2025");
    grid->setNumberOfMonths(2);
    journey.screenshot("tablet-month-grid");
    EXPECT_EQ(grid->sizeClass(), EasyCal::Size::Large);
    EXPECT_EQ(grid->width(), journey.device.size.width() - 2 * space::page);
}

} // namespace
} // namespace qv
