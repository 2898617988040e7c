#pragma once

#include "support/Value.h"

class QWidget;

/// The two narrow columns of an events list. Both are blank for an event of another user.

namespace qv {

/// The check box that marks the event as complete.
QWidget* eventCompleteCell(const Value& event);
/// The icon that opens the event's "Call/Visit Notes".
QWidget* eventNotesCell(const Value& event);

} // namespace qv
