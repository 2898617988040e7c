#pragma once

#include "support/Events.h"

namespace qv {

/// A list screen that can be told to reload.
class IListView {
public:
    /// Below 1, `listViewId` asks for the user's default list view.
    virtual void triggerGetList(LocalId listViewId = ListViewEvent::anyView) = 0;

protected:
    ~IListView() = default;
};

} // namespace qv
