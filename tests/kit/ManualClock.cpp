/*
 * Keeps time as an origin plus the milliseconds elapsed, and runs scheduled calls only inside
 * `advance`.
 */
#include "kit/ManualClock.h"

namespace qv {
namespace {

/// The newest of them tells the time.
std::vector<const ManualClock*> liveClocks;

} // namespace

ManualClock::ManualClock(const QString& start)
{
    setTime(start);
    liveClocks.push_back(this);
    setTimeSource(this);
}

ManualClock::~ManualClock()
{
    std::erase(liveClocks, this);
    setTimeSource(liveClocks.empty() ? nullptr : liveClocks.back());
}

void ManualClock::advance(Milliseconds span)
{
    const qint64 end = _elapsed + span.count();
    while (!_calls.empty() && _calls.begin()->first.first <= end) {
        // Taken out before it runs, as it may schedule or cancel others. In an advance of 10 s, a
        // call at 3 s that asks for 2 s more has that run too, at 5 s.
        const auto call = _calls.extract(_calls.begin());
        _elapsed = call.key().first;
        call.mapped()();
    }
    _elapsed = end;
}

void ManualClock::setTime(const QString& time)
{
    // Subtracting what has elapsed makes `now` give `time` exactly, while due times, counted in
    // `_elapsed`, stay put.
    _origin = QDateTime::fromString(time, u"yyyy-MM-dd HH:mm:ss").toMSecsSinceEpoch() - _elapsed;
}

Clock::CallId ManualClock::schedule(Milliseconds delay, Action action)
{
    _calls[{_elapsed + delay.count(), ++_lastCall}] = std::move(action);
    return _lastCall;
}

void ManualClock::cancel(CallId call)
{
    std::erase_if(_calls, [call](const auto& entry) { return entry.first.second == call; });
}

} // namespace qv
