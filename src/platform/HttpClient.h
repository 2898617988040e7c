#pragma once

#include "platform/Clock.h"
#include "support/Guard.h"

#include <QByteArray>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace qv {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    QUrl url;
    QByteArray contentType;
    QByteArray body;
    /// The request fails when nothing has moved either way for this long.
    Milliseconds idleTimeout{30000};
};

/// The way to the network.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Answers once, on a later turn of the event loop, with the body of a 2xx reply, uncompressed. Anything
    /// else is an error. A reply with another status is an error whose `errorCode` is that status and whose
    /// `data` is its body, uncompressed; a failure on the way has no status and no body. Requests under way
    /// when the client is destroyed are not answered.
    virtual void send(const HttpRequest& request, CallbackOf<QByteArray> done) = 0;
};

/// HTTP and TLS by Qt. It asks for gzip, always verifies certificates, follows redirects only within the same
/// scheme, host and port, and gives up on a reply that is endless.
class NetworkHttpClient final : public HttpClient {
public:
    /// The most that a reply may hold, as sent and once uncompressed.
    static constexpr qsizetype largestReply = 64 * 1024 * 1024;

    /// `caFile` names authorities to trust besides the system's.
    explicit NetworkHttpClient(Clock& clock, QString caFile = {});
    /// On `network` in place of Qt's own transport.
    NetworkHttpClient(Clock& clock, std::unique_ptr<QNetworkAccessManager> network, QString caFile = {});
    ~NetworkHttpClient() override;

    void send(const HttpRequest& request, CallbackOf<QByteArray> done) override;

private:
    Clock& _clock;
    QString _caFile;
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace qv
