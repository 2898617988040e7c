#pragma once

#include "platform/HttpClient.h"

#include <QElapsedTimer>
#include <QTimer>

namespace qv::bench {

/// The real network, which also keeps the time during which at least one call to the service was under way:
/// the client's own work is what remains.
class TimedHttp final : public HttpClient {
public:
    TimedHttp(Clock& clock, QString urlBase) : _real(clock), _urlBase(std::move(urlBase)) {}

    void send(const HttpRequest& request, CallbackOf<QByteArray> done) override;

    void reset() { _waitedNs = 0; }
    double waitedSeconds() const;

private:
    NetworkHttpClient _real;
    QString _urlBase;
    int _outstanding = 0;
    QElapsedTimer _since;
    qint64 _waitedNs = 0;
};

/// The longest time for which the main thread did not get round to a timer that is due every millisecond.
class StallMeter {
public:
    void start();
    void stop() { _ticks.stop(); }
    double longestMs() const { return double(_longestNs) / 1e6; }

private:
    void _tick();

    QTimer _ticks;
    QElapsedTimer _last;
    qint64 _longestNs = 0;
};

/// The process's largest resident size since the last reset, in MiB.
void resetPeakMemory();
double peakMemoryMiB();

/// Seconds since an arbitrary start.
double seconds();

double median(std::vector<double> values);

} // namespace qv::bench
