/*
 * Turns the wheels by taps and flicks and checks that the resulting date is valid and within
 * range.
 */
#include "widgets/controls/DateSpinner.h"

#include "driver/Journey.h"
#include "widgets/controls/SpinnerWheel.h"

#include <QScrollBar>

namespace qv {

TEST(DateSpinner, TurnsByTapAndKeepsTheDayWithinItsMonth)
{
    Journey journey;
    const auto* spinner = journey.show(new DateSpinner(QDate(2024, 1, 31).startOfDay()));
    const QPoint row(0, SpinnerWheel::rowHeight());

    journey.tapAt(journey.positionOf("Month") + row);
    // January 31 has no match in February, so the day drops to 29, and to 28 once the year is
    // 2023.
    EXPECT_EQ(spinner->date(), QDate(2024, 2, 29));
    journey.tapAt(journey.positionOf("Year") - row);
    EXPECT_EQ(spinner->date(), QDate(2023, 2, 28));
    // The day after the 28th wraps to the 1st without moving the month on.
    journey.tapAt(journey.positionOf("Day") + row);
    EXPECT_EQ(spinner->date(), QDate(2023, 2, 1));
}

TEST(DateSpinner, AFlickRunsOnAndRestsOnARowWithinTheYearsOffered)
{
    Journey journey;
    const auto* spinner =
        journey.show(new DateSpinner(QDate(2098, 6, 15).startOfDay(), DateSpinner::Mode::DateAndTime));
    const int row = SpinnerWheel::rowHeight();

    // The finger covers one and a half rows, yet the wheel must run past 2 and stop exactly on a
    // row.
    journey.drag(journey.positionOf("Minute"), {0, -row * 3 / 2});
    EXPECT_GT(spinner->time().minute(), 2) << "further than the finger went";
    EXPECT_EQ(spinner->findChild<SpinnerWheel*>("Minute")->verticalScrollBar()->value() % row, 0);

    // Four rows from 2098 would be 2102, but the wheel ends at 2100.
    journey.drag(journey.positionOf("Year"), {0, -row * 4});
    EXPECT_EQ(spinner->date(), QDate(2100, 6, 15));
}

} // namespace qv
