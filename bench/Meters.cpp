/*
 * Measures what a sign-in costs: time spent waiting for the service, the longest stall of the
 * event loop, peak memory and elapsed time. TimedHttp wraps the real network client and counts
 * requests under way, while StallMeter compares the gaps between timer ticks with the interval
 * asked for.
 */
#include "Meters.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <malloc.h>

namespace qv::bench {

namespace {
constexpr auto tickInterval = std::chrono::milliseconds(1);
}

void TimedHttp::send(const HttpRequest& request, CallbackOf<QByteArray> done)
{
    // The reachability probe goes elsewhere, and runs beside the client's work.
    if (!request.url.toString().startsWith(_urlBase))
        return _real.send(request, std::move(done));

    // Overlapping calls count once: one from 0 to 5 ms and another from 3 to 8 ms add 8 ms, not
    // 10.
    if (_outstanding++ == 0)
        _since.start();
    _real.send(request, [this, done = std::move(done)](const ResponseOf<QByteArray>& reply) {
        // The period is closed before the callback runs, so the client's handling of the reply
        // does not count as waiting.
        if (--_outstanding == 0)
            _waitedNs += _since.nsecsElapsed();
        done(reply);
    });
}

double TimedHttp::waitedSeconds() const
{
    return double(_waitedNs + (_outstanding > 0 ? _since.nsecsElapsed() : 0)) / 1e9;
}

void StallMeter::start()
{
    _longestNs = 0;
    _ticks.setTimerType(Qt::PreciseTimer);
    _ticks.callOnTimeout([this] { _tick(); });
    _ticks.start(tickInterval);
    _last.start();
}

void StallMeter::_tick()
{
    // The interval itself is no stall.
    const qint64 busy = _last.nsecsElapsed() - std::chrono::nanoseconds(tickInterval).count();
    // A gap of 5 ms between two ticks counts as a stall of 4 ms.
    _longestNs = std::max(_longestNs, busy);
    _last.start();
}

void resetPeakMemory()
{
    // Freed heap goes back to the system first; otherwise it would still be resident and raise the
    // new peak's starting point.
    malloc_trim(0);
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double peakMemoryMiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives this figure in kB, so "VmHWM: 20480 kB" becomes 20.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace qv::bench
