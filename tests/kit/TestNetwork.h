#pragma once

#include "platform/HttpClient.h"

namespace qv {

/// One device's real network connection, which a test can cut and whose requests it can count.
class TestNetwork final : public HttpClient, private CallbackOwner {
public:
    TestNetwork(Clock& clock, const QString& caFile) : _real(clock, caFile) {}

    /// While false, new requests fail without reaching anybody.
    bool isConnected = true;
    /// Requests sent and not yet answered, those whose client has gone included.
    int unanswered() const { return _unanswered; }
    /// Sees each reply that reaches the device, before the client reads it: the body, of whatever status. A
    /// failure on the way brings no reply and passes it by. `read` is false for a reply that the client will
    /// drop: see `readsReply`.
    using Watch = std::function<void(const HttpRequest& request, const QByteArray& reply, bool read)>;
    Watch watch;
    /// Asked as each request leaves. What it gives tells, once the reply has come, whether the client reads
    /// it. Without it, every reply counts as read.
    std::function<std::function<bool()>()> readsReply;
    /// For a client that has gone: its requests go on, so that the service holds them as it would, but their
    /// answers reach nobody.
    void abandon() { _abandoned = true; }

    void send(const HttpRequest& request, CallbackOf<QByteArray> done) override
    {
        ++_unanswered;
        const std::function<bool()> reads = readsReply ? readsReply() : nullptr;
        const auto answer = [this, request, done, reads](const ResponseOf<QByteArray>& reply) {
            --_unanswered;
            if (_abandoned)
                return;
            if (watch && (!reply.error || reply.errorCode != 0))
                watch(request, reply.data, !reads || reads());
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
    bool _abandoned = false;
};

} // namespace qv
