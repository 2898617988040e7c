#include "kit/ManualClock.h"
#include "kit/Wait.h"
#include "platform/Gzip.h"
#include "platform/ReachabilityMonitor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

using namespace std::chrono_literals;

namespace qv {
namespace {

/// "hello hello hello hello", by gzip.
const QByteArray compressed = QByteArray::fromHex("1f8b0800000000000003cb48cdc9c957c8402701e3513d8d17000000");

/// Answers every request with the same bytes and hangs up; with none, it stays silent.
struct RawServer : QTcpServer {
    QByteArray reply;
    // Gathers the bytes of all requests and is not cleared between them.
    QByteArray received;
    int requests = 0;

    RawServer()
    {
        // No port is given, so the system picks a free one, which url() reads back.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] { serve(nextPendingConnection()); });
    }

    void serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray bytes = socket->readAll();
            received += bytes;
            // Adds one for a read that holds a request line; a body that arrives in a later read
            // adds nothing.
            requests += bytes.contains("HTTP/1.1");
            // A POST read that ends in the blank line has its body still to come. Replying then
            // would hang up before the body was received.
            const bool awaitsBody = bytes.startsWith("POST") && bytes.endsWith("\r\n\r\n");
            if (!reply.isEmpty() && !awaitsBody) {
                socket->write(reply);
                // Closes once the written bytes have gone out, so the reply isn't cut.
                socket->disconnectFromHost();
            }
        });
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/").arg(serverPort()); }
};

// The head is the status and may carry further header lines. A positive "missing" promises more
// bytes than follow: a body of 5 with 10 missing announces 15.
QByteArray http(const QByteArray& head, const QByteArray& body, qsizetype missing = 0)
{
    return "HTTP/1.1 " + head + "\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size() + missing) + "\r\n\r\n" + body;
}

// Members are built in this order, so the clock exists before the client that takes it.
struct Network : testing::Test {
    ManualClock clock;
    RawServer server;
    NetworkHttpClient client{clock};

    HttpRequest post() const
    {
        return {HttpRequest::Method::Post, server.url(), "text/plain", "the body", 40s};
    }
};

TEST_F(Network, PostsAndInflatesTheReply)
{
    server.reply = http("200 OK\r\nContent-Encoding: gzip", compressed);
    EXPECT_EQ(await<QByteArray>([&](auto done) { client.send(post(), done); }).data,
              "hello hello hello hello");
    EXPECT_TRUE(server.received.contains("Accept-Encoding: gzip") && server.received.endsWith("the body"));
    // The text inflates to 23 bytes, over the limit of 10, and must fail rather than come back
    // cut.
    EXPECT_TRUE(gunzip(compressed, 10).error);
}

TEST_F(Network, FailsOnAnyReplyThatIsNotWholeAndGood)
{
    RawServer elsewhere;
    // In turn: a bad status, a body shorter than announced, a gzip stream without its last 5
    // bytes, a redirect, and a body one byte over the largest allowed.
    const QByteArray replies[] = {
        http("500 Broken", "{}"),
        http("200 OK", "{\"cut", 10),
        http("200 OK\r\nContent-Encoding: gzip", compressed.chopped(5)),
        http("307 Moved\r\nLocation: " + elsewhere.url().toEncoded(), ""),
        http("200 OK", QByteArray(NetworkHttpClient::largestReply + 1, ' ')),
    };
    for (const QByteArray& reply : replies) {
        server.reply = reply;
        EXPECT_TRUE(await([&](auto done) { client.send(post(), done); }).error)
            << reply.left(60).toStdString();
    }
    // The redirect must not be followed, so the other server never sees the request.
    EXPECT_EQ(elsewhere.requests, 0);
}

/// A transport that hands over a body as the whole reply, whatever length its headers give. Qt's does so at
/// times when the connection closes as the headers arrive, and it may end a reply without announcing the
/// last bytes that it holds.
struct WholeOrNot : QNetworkAccessManager {
    int status = 200;
    qint64 length = 0;
    QByteArray body;
    bool announced = true;

    struct Reply : QNetworkReply {
        QByteArray body;

        // Takes its own copy of the body, since the test changes the transport's fields from case
        // to case.
        Reply(const QNetworkRequest& request, const WholeOrNot& network, QObject* parent)
            : QNetworkReply(parent), body(network.body)
        {
            setRequest(request);
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, network.status);
            setHeader(QNetworkRequest::ContentLengthHeader, network.length);
            // QIODevice refuses to read from a device that isn't open.
            open(QIODevice::ReadOnly);
            // Queued, so the signals come after createRequest has returned and the client has had
            // its chance to connect to them.
            QMetaObject::invokeMethod(
                this,
                [this, announced = network.announced] {
                    if (announced)
                        emit readyRead();
                    // Set before the signal, so that a handler that asks isFinished() gets true.
                    setFinished(true);
                    emit finished();
                },
                Qt::QueuedConnection);
        }
        void abort() override {}
        // The base class adds what QIODevice has already buffered; without it those bytes would go
        // uncounted.
        qint64 bytesAvailable() const override { return body.size() + QNetworkReply::bytesAvailable(); }
        qint64 readData(char* data, qint64 most) override
        {
            const qint64 taken = std::min<qint64>(most, body.size());
            std::copy_n(body.constData(), taken, data);
            // Bytes handed out leave the body, so bytesAvailable() falls to 0 and reading ends.
            body.remove(0, taken);
            return taken;
        }
    };

    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        return new Reply(request, *this, this);
    }
};

TEST_F(Network, TakesNoReplyShorterThanItsHeadersSay)
{
    auto transport = std::make_unique<WholeOrNot>();
    // The client takes over the pointer, not a copy, so this reference still steers the transport
    // after the move.
    WholeOrNot& network = *transport;
    NetworkHttpClient cutting(clock, std::move(transport));
    // A status that has no body may still give a length.
    const struct {
        int status;
        qint64 length;
        QByteArray body;
        bool announced;
        // Whether the reply counts as complete: 2 of 3 bytes does not, but 204 and 304 do despite
        // a length of 1000, as they carry no body.
        bool whole;
    } cases[] = {
        {200, 2, "ab", true, true},   {200, 3, "ab", true, false},  {200, 1000, "ab", true, false},
        {200, 2, "ab", false, true},  {200, 3, "ab", false, false}, {204, 1000, "", true, true},
        {304, 1000, "", false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        network.status = each.status;
        network.length = each.length;
        network.body = each.body;
        network.announced = each.announced;
        const ResponseOf<QByteArray> reply =
            await<QByteArray>([&](auto done) { cutting.send(post(), done); });
        // Complete is not enough, the status must be 2xx too: 304 is whole but fails with its own
        // code, while a cut reply fails with code 0.
        const bool good = each.whole && each.status / 100 == 2;
        EXPECT_EQ(reply.error, !good) << reply.msg;
        EXPECT_EQ(reply.errorCode, each.whole && !good ? each.status : 0);
        EXPECT_EQ(reply.data, good ? each.body : QByteArray());
    }
}

TEST_F(Network, GivesUpOnASilentServerAfterTheIdleTime)
{
    const Answer<QByteArray> answer;
    client.send({.url = server.url(), .idleTimeout = 40s}, answer.callback());
    // The request must have reached the server before the clock moves, so that the silence is the
    // server's.
    ASSERT_TRUE(waitUntil([&] { return server.requests == 1; }));
    clock.advance(39s);
    // Lets anything already due run, so that a timeout at 39 seconds would be noticed before the
    // last second brings it to 40.
    runDeferredCalls();
    EXPECT_FALSE(answer.arrived());
    clock.advance(1s);
    EXPECT_TRUE(answer.wait().error);
}

TEST_F(Network, MonitorReportsAtOnceAndThenOnlyChanges)
{
    QList<bool> reports;
    ReachabilityMonitor monitor(client, clock, server.url());
    // The monitor polls by the manual clock, so waiting alone would never bring the next poll;
    // each check moves time on by 100 ms.
    const auto pollUntil = [&](const std::function<bool()>& condition) {
        return waitUntil([&] {
            clock.advance(100ms);
            return condition();
        });
    };

    server.reply = http("200 OK", "");
    monitor.start([&](bool available) { reports << available; });
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }));
    // At least three requests have been made by now, and the final list shows that the repeated
    // successes added no reports.
    ASSERT_TRUE(pollUntil([&] { return server.requests >= 3; }));
    // Stops listening, so later polls can't connect and the second report follows.
    server.close();
    ASSERT_TRUE(pollUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports, QList({true, false}));
}

} // namespace
} // namespace qv
