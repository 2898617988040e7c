#pragma once

#include "app/controllers/Asker.h"
#include "app/controllers/ControllerBase.h"
#include "support/Events.h"

namespace qv {

/// Finds the suggestions of a relationship picker.
class GetAutoCompleteData : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

    /// `show` gets the rows {value, qv_id, label} of the event's `obj` whose label begins with its `value`;
    /// none after a failure. It may be asked on every keystroke: a request that still waits is superseded.
    void process(const ViewEvent& event, Asker& asker, std::function<void(const Rows&)> show);
};

} // namespace qv
