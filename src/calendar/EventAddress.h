#pragma once

#include "calendar/CalendarUser.h"

namespace qv {

class Edit;

/// Links `event` to the stored address with the parts of `wanted`, storing it first if it is new. An address
/// without any text takes the link away; the address row stays, as other records may use it.
void _processAddressChange(Edit& edit, const CalendarUser& user, LocalId event, const Value& wanted);

/// Gives `event` a link of its own to a stored address.
void linkAddress(Edit& edit, LocalId event, LocalId address);

} // namespace qv
