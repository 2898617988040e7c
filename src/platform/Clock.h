#pragma once

#include "support/Dates.h"
#include "support/Response.h"

#include <QObject>

#include <chrono>
#include <map>

namespace qv {

using Milliseconds = std::chrono::milliseconds;

/// The time, and calls at a later time. Handed to whatever waits, so that a test can move time by hand.
/// Use it through Timer, which cancels what it scheduled.
class Clock : public TimeSource {
public:
    /// Never 0.
    using CallId = qint64;

    /// Runs `action` once, on the main thread, after `delay`.
    virtual CallId schedule(Milliseconds delay, Action action) = 0;
    /// Does nothing for a call that has run.
    virtual void cancel(CallId call) = 0;
};

/// The device's own clock, on Qt's event loop.
class SystemClock final : public Clock, private QObject {
public:
    double now() const override;
    CallId schedule(Milliseconds delay, Action action) override;
    void cancel(CallId call) override;

private:
    void timerEvent(QTimerEvent* event) override;

    std::map<CallId, Action> _calls;
};

/// A one-shot or repeating timer. It stops when it is destroyed, so as a member its action may capture
/// `this`. The action may stop, restart or destroy the timer. The clock must outlive it.
class Timer {
public:
    explicit Timer(Clock& clock) : _clock(clock) {}
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Both replace whatever the timer was waiting for.
    void startOnce(Milliseconds delay, Action action);
    void startRepeating(Milliseconds period, Action action);
    void stop();
    bool isRunning() const { return _call != 0; }

private:
    Clock& _clock;
    Clock::CallId _call = 0;
};

} // namespace qv
