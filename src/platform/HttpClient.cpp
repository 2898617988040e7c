#include "platform/HttpClient.h"

#include "platform/Gzip.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace qv {
namespace {

constexpr qint64 readAhead = 1024 * 1024;

/// One request under way. A child of its reply, so it ends with it.
class Exchange : public QObject {
public:
    Exchange(QNetworkReply* reply, Clock& clock, Milliseconds idleTimeout, CallbackOf<QByteArray> done)
        : QObject(reply), _reply(reply), _idle(clock), _idleTimeout(idleTimeout), _done(std::move(done))
    {
        // Without a bound Qt keeps reading from a fast sender and hands nothing over meanwhile. A POST
        // starts on the next turn of the event loop, and takes no notice of a bound set before that. Not a
        // step of the application's, so not through `callLater`: it can wait only while the request is
        // unanswered, and goes with the reply.
        QMetaObject::invokeMethod(
            reply, [reply] { reply->setReadBufferSize(readAhead); }, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::uploadProgress, this, &Exchange::_restartIdleTimer);
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::_read);
        connect(reply, &QNetworkReply::finished, this, [this] { _answer(_result()); });
        _restartIdleTimer();
    }

private:
    void _restartIdleTimer()
    {
        _idle.startOnce(_idleTimeout, [this] { _answer(Responses::error("The request timed out.")); });
    }

    void _read()
    {
        _restartIdleTimer();
        if (!_take())
            _answer(tooLarge());
    }

    /// Adds what has come of the body; false once that is more than a reply may hold.
    bool _take()
    {
        _body += _reply->readAll();
        return _body.size() <= NetworkHttpClient::largestReply;
    }

    static Response tooLarge() { return Responses::error("The reply is too large."); }

    /// Whether the body is shorter than its headers say. Qt may take a connection that closes right after
    /// the headers for the end of the reply, even when they give its length.
    bool _isCut(quint32 status) const
    {
        const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
        return status != 204 && status != 304 && length.isValid() && _body.size() < length.toLongLong();
    }

    ResponseOf<QByteArray> _result()
    {
        if (!_take())
            return tooLarge();
        const quint32 status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toUInt();
        const QNetworkReply::NetworkError error = _reply->error();
        // Qt numbers the errors that stand for an HTTP status from 201 on; those below it are the
        // transport's.
        if (status == 0 || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied))
            return Responses::error(_reply->errorString());
        if (_isCut(status))
            return Responses::error("The connection closed before the whole reply had come.");

        ResponseOf<QByteArray> body = Responses::of(std::move(_body));
        if (_reply->rawHeader("Content-Encoding").toLower().contains("gzip"))
            body = gunzip(body.data, NetworkHttpClient::largestReply);
        if (body.error || status / 100 == 2)
            return body;
        ResponseOf<QByteArray> failure{{.error = true, .msg = QString("HTTP status %1").arg(status)},
                                       std::move(body.data)};
        failure.errorCode = status;
        return failure;
    }

    void _answer(const ResponseOf<QByteArray>& response)
    {
        _idle.stop();
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
        // Off the reply's stack: the callback may destroy the client.
        callLater(_reply->manager(), [done = std::move(_done), response] { callIfSet(done, response); });
    }

    QNetworkReply* _reply;
    Timer _idle;
    Milliseconds _idleTimeout;
    CallbackOf<QByteArray> _done;
    QByteArray _body;
};

} // namespace

NetworkHttpClient::NetworkHttpClient(Clock& clock, QString caFile)
    : NetworkHttpClient(clock, std::make_unique<QNetworkAccessManager>(), std::move(caFile))
{}

NetworkHttpClient::NetworkHttpClient(Clock& clock, std::unique_ptr<QNetworkAccessManager> network,
                                     QString caFile)
    : _clock(clock), _caFile(std::move(caFile)), _network(std::move(network))
{
    _network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

NetworkHttpClient::~NetworkHttpClient() = default;

void NetworkHttpClient::send(const HttpRequest& request, CallbackOf<QByteArray> done)
{
    QNetworkRequest wire(request.url);
    // Asking by hand switches Qt's own inflating off; ours is bounded.
    wire.setRawHeader("Accept-Encoding", "gzip");
    if (!request.contentType.isEmpty())
        wire.setRawHeader("Content-Type", request.contentType);
    if (!_caFile.isEmpty()) {
        QSslConfiguration tls = wire.sslConfiguration();
        tls.addCaCertificates(_caFile);
        wire.setSslConfiguration(tls);
    }

    const bool isPost = request.method == HttpRequest::Method::Post;
    new Exchange(isPost ? _network->post(wire, request.body) : _network->get(wire), _clock,
                 request.idleTimeout, std::move(done));
}

} // namespace qv
