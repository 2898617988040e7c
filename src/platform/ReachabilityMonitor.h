#pragma once

#include "platform/HttpClient.h"

#include <optional>

namespace qv {

/// Tells whether an address answers. It probes at once when started, and again a while after each answer.
class ReachabilityMonitor : private CallbackOwner {
public:
    static constexpr Milliseconds pollInterval{10000};

    using Listener = std::function<void(bool available)>;

    ReachabilityMonitor(HttpClient& http, Clock& clock, QUrl probe);

    /// `listener` hears the first result and every change after it.
    void start(Listener listener);
    /// The next result is reported even if it is no change: for a listener whose reaction has failed.
    void repeatReport() { _reported.reset(); }

private:
    void _probe();

    HttpClient& _http;
    Timer _poll;
    QUrl _address;
    Listener _listener;
    std::optional<bool> _reported;
};

} // namespace qv
