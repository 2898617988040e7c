/*
 * Probes one address over HTTP in an endless round: each answer, good or bad, starts the timer for
 * the next probe, and the listener is called when the result differs from the last one told.
 */
#include "platform/ReachabilityMonitor.h"

namespace qv {

ReachabilityMonitor::ReachabilityMonitor(HttpClient& http, Clock& clock, QUrl probe)
    : _http(http), _poll(clock), _address(std::move(probe))
{}

void ReachabilityMonitor::start(Listener listener)
{
    _listener = std::move(listener);
    _probe();
}

void ReachabilityMonitor::_probe()
{
    _http.send({.url = _address, .idleTimeout = Milliseconds(15000)},
               guarded(this, [this](const Response& reply) {
                   _poll.startOnce(pollInterval, [this] { _probe(); });
                   const bool available = !reply.error;
                   // An empty `_reported` differs from both true and false, so the first result is
                   // told whichever it is.
                   if (std::exchange(_reported, available) != available)
                       _listener(available);
               }));
}

} // namespace qv
