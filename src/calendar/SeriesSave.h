#pragma once

#include "calendar/CalendarUser.h"

namespace qv {

class Edit;

/// Writes the series of `event`, a normalised event with a `seriesConfig` and its times on the user's clock:
/// the series row, and one event for each date. A changed series keeps its events that have ended; those that
/// have not are moved, in order, onto the dates after the user's today, and those left over are retired. Sets
/// `events_series_id` in `event` and, for a new event, the `id` of the first one. Fails with "An error has
/// occurred." when there is no date.
void _saveSeries(Edit& edit, const CalendarUser& user, Value& event);

} // namespace qv
