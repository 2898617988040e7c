#pragma once

#include "calendar/CalendarUser.h"

namespace qv {

class Edit;

/// Gives a duplicate (or its series) the call notes of `source` and of its series that precede it, as action
/// steps. The duplicate's `start` is on the user's clock. Fails with "Invalid duplicate event specified.".
void _dupAction(Edit& edit, const CalendarUser& user, const Value& duplicate, LocalId source);

} // namespace qv
