#pragma once

#include "driver/Journey.h"
#include "widgets/controls/SpinnerWheel.h"

namespace qv {

/// Opens the select box that shows `shown` and picks from its list.
inline void pick(Journey& journey, const QString& shown, const QString& wanted, int nth = 0)
{
    journey.tap(shown, nth);
    journey.tap(wanted);
}

/// Turns a wheel of the open date spinner by taps on its neighbouring row; backwards for negative `rows`.
inline void turnWheel(Journey& journey, const QString& wheel, int rows)
{
    const QPoint neighbour(0, rows > 0 ? SpinnerWheel::rowHeight() : -SpinnerWheel::rowHeight());
    for (int tap = 0; tap < std::abs(rows); ++tap)
        journey.tapAt(journey.positionOf(wheel) + neighbour);
}

/// Moves the date of a date picker along one wheel, and saves it.
inline void moveDate(Journey& journey, const QString& picker, const QString& wheel, int rows)
{
    journey.tap(picker);
    turnWheel(journey, wheel, rows);
    journey.tap("Save");
}

} // namespace qv
