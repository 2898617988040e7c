#pragma once

#include "platform/HttpClient.h"
#include "service/Service.h"

#include <QNetworkAccessManager>
#include <QSet>

namespace qv {

/// Names each request that it makes in the service's `tagHeader`, with the tag that `next` holds then.
class TaggingNetwork final : public QNetworkAccessManager {
public:
    QByteArray next;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* data) override
    {
        QNetworkRequest tagged(request);
        tagged.setRawHeader(qvservice::tagHeader, next);
        return QNetworkAccessManager::createRequest(operation, tagged, data);
    }
};

/// One device's real network connection, which a test can cut and whose requests it can count.
class TestNetwork final : public HttpClient, private CallbackOwner {
public:
    TestNetwork(Clock& clock, const QString& caFile)
        : TestNetwork(clock, caFile, std::make_unique<TaggingNetwork>())
    {}

    /// While false, new requests fail without reaching anybody.
    bool isConnected = true;
    /// Requests sent and not yet answered, those whose client has gone included.
    int unanswered() const { return int(_underWay.size()); }
    /// The tags of those requests, by which the service tells whether it holds them.
    const QSet<QByteArray>& underWay() const { return _underWay; }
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
        // Unique in the process, so that a tag that the service still holds for a client that has gone
        // names none of a later client's requests.
        static qint64 lastTag = 0;
        const QByteArray tag = QByteArray::number(++lastTag);
        _underWay.insert(tag);
        const std::function<bool()> reads = readsReply ? readsReply() : nullptr;
        const auto answer = [this, request, done, reads, tag](const ResponseOf<QByteArray>& reply) {
            _underWay.remove(tag);
            if (_abandoned)
                return;
            if (watch && (!reply.error || reply.errorCode != 0))
                watch(request, reply.data, !reads || reads());
            done(reply);
        };
        _tagging->next = tag;
        if (isConnected)
            _real.send(request, answer);
        else
            callLater(this, [answer] { answer(Responses::error("The network is unreachable.")); });
    }

private:
    TestNetwork(Clock& clock, const QString& caFile, std::unique_ptr<TaggingNetwork> tagging)
        : _tagging(tagging.get()), _real(clock, std::move(tagging), caFile)
    {}

    TaggingNetwork* _tagging;
    NetworkHttpClient _real;
    QSet<QByteArray> _underWay;
    bool _abandoned = false;
};

} // namespace qv
