#pragma once

#include "support/Value.h"

namespace qv {

/// The application log, as the layers beneath it see it. Entries reach the server now or once it is in reach.
class Log {
public:
    virtual ~Log() = default;

    /// `entry` is a text, or a list or record of details. Never put a secret in one. Main thread only.
    virtual void logEntry(const Value& entry) = 0;
};

} // namespace qv
