/*
 * Runs actions later on Qt's timers. SystemClock maps each Qt timer id to its action, and Timer
 * holds at most one pending call, building repetition out of one-shot calls.
 */
#include "platform/Clock.h"

#include <QTimerEvent>

namespace qv {

double SystemClock::now() const
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000;
}

Clock::CallId SystemClock::schedule(Milliseconds delay, Action action)
{
    const CallId call = startTimer(delay, Qt::PreciseTimer);
    _calls[call] = std::move(action);
    return call;
}

void SystemClock::cancel(CallId call)
{
    if (_calls.erase(call) > 0)
        killTimer(int(call));
}

void SystemClock::timerEvent(QTimerEvent* event)
{
    // The action is moved to a local first, so it outlives its map entry and anything it destroys
    // while running. Cancelling before the call is what makes Qt's repeating timer fire once.
    const Action action = std::move(_calls[event->timerId()]);
    cancel(event->timerId());
    callIfSet(action);
}

void Timer::startOnce(Milliseconds delay, Action action)
{
    stop();
    _call = _clock.schedule(delay, [this, action = std::move(action)] {
        // Cleared first so that the action sees a stopped timer and may restart it; nothing
        // touches the timer afterwards, as the action may destroy it.
        _call = 0;
        action();
    });
}

void Timer::startRepeating(Milliseconds period, Action action)
{
    startOnce(period, [this, period, action = std::move(action)] {
        // Rescheduling comes before the action, so that a stop() inside the action ends the
        // repetition.
        startRepeating(period, action);
        action();
    });
}

void Timer::stop()
{
    if (isRunning())
        _clock.cancel(std::exchange(_call, 0));
}

} // namespace qv
