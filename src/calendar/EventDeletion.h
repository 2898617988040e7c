#pragma once

#include "calendar/CalendarUser.h"

/// Deleting marks rows with `status` 0 and logs them. Both fail with "No event selected" for an id of 0.

namespace qv {

class Edit;

/// One event, with its attendees and action steps.
void removeEvent(Edit& edit, LocalId event);
/// A series and those of its events that have not ended, with their attendees: the rule that a download
/// keeps too (`sync/DeletedSeries.h`).
void removeSeries(Edit& edit, const CalendarUser& user, LocalId series);

} // namespace qv
