#pragma once

#include "platform/Clock.h"

#include <atomic>
#include <map>

namespace qv {

/// A clock that moves only when told to. While it lives, the date helpers read the present time from it.
class ManualClock final : public Clock {
public:
    /// `start` is a local "Y-m-d H:i:s".
    explicit ManualClock(const QString& start = "2025-06-18 10:00:00");
    ~ManualClock() override;

    /// Moves on, running each call that falls due on the way at its own time.
    void advance(Milliseconds span);
    /// Sets the date and time, as a user might; timers keep their delays.
    void setTime(const QString& time);

    double now() const override { return double(_origin + _elapsed) / 1000; }
    CallId schedule(Milliseconds delay, Action action) override;
    void cancel(CallId call) override;

private:
    std::atomic<qint64> _origin = 0;
    std::atomic<qint64> _elapsed = 0;
    CallId _lastCall = 0;
    /// By due time, then in the order of asking.
    std::map<std::pair<qint64, CallId>, Action> _calls;
};

} // namespace qv
