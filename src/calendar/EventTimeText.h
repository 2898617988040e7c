#pragma once

#include "support/Value.h"

#include <QDateTime>

namespace qv {

/// When an event takes place, in words: "5/7/2024 9:00am - 10:30am", followed by `suffix`. Unless `single`,
/// an event of a series (as `QVEvents::get` gives it) is described by the series' pattern. A time that is
/// missing or cannot be read is `present`, the user's (`userNow`).
QString getEventTimeText(const Value& event, const QDateTime& present, bool single = true,
                         const QString& suffix = {});

} // namespace qv
