#pragma once

#include "app/AppState.h"
#include "platform/Clock.h"

namespace qv {

class AppLog;

/// Stands in for a callback that is overdue, and logs that it had to. It does nothing once nobody is signed
/// in.
class Watchdog {
public:
    static constexpr Milliseconds delay{95000};

    Watchdog(Clock& clock, const AppState& state, AppLog& log) : _state(state), _log(log), _timer(clock) {}

    /// Replaces the check that is armed. `callback` may be empty.
    void setCallbackTimeoutCheck(Action callback, const QString& context);
    void cancelCallbackTimeoutCheck() { _timer.stop(); }

private:
    const AppState& _state;
    AppLog& _log;
    Timer _timer;
};

} // namespace qv
