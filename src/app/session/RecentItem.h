#pragma once

#include "support/Value.h"

namespace qv {

/// A record that the user has opened or saved lately.
struct RecentItem {
    QString object;
    LocalId record_id = 0;
    /// Empty until the dashboard has looked it up.
    QString label;
};

} // namespace qv
