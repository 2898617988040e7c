#pragma once

#include "platform/HttpClient.h"

namespace qv {

/// One device's real network connection, which a test can cut and whose requests it can count.
class TestNetwork final : public HttpClient, private CallbackOwner {
public:
    TestNetwork(Clock& clock, const QString& caFile) : _real(clock, caFile) {}

    /// While false, new requests fail without reaching anybody.
    bool isConnected = true;
    int unanswered() const { return _unanswered; }
    /// Sees each reply that reaches the device, before the client reads it.
    using Watch = std::function<void(const HttpRequest& request, const QByteArray& reply)>;
    Watch watch;

    void send(const HttpRequest& request, CallbackOf<QByteArray> done) override
    {
        ++_unanswered;
        const auto answer = [this, request, done](const ResponseOf<QByteArray>& reply) {
            --_unanswered;
            if (watch && !reply.error)
                watch(request, reply.data);
            done(reply);
        };
        if (isConnected)
            _real.send(request, answer);
        else
            callLater(this, [answer] { answer(Responses::error("The network is unreachable.")); });
    }

private:
    NetworkHttpClient _real;
    int _unanswered = 0;
};

} // namespace qv
