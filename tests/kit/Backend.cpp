#include "kit/Backend.h"

#include "database/Dbhandler.h"
#include "kit/TestNetwork.h"
#include "kit/Wait.h"
#include "platform/ReachabilityMonitor.h"
#include "support/Guard.h"
#include "support/Json.h"

#include <algorithm>

namespace qv {
namespace {

qvservice::Options startingAt(double time, qvservice::Options options)
{
    options.time = qint64(time);
    return options;
}

} // namespace

Backend::Backend(qvservice::Options options)
    : service(startingAt(clock.now(), options)), _caFile(QString::fromStdString(options.certificateFile))
{}

Backend::~Backend() = default;

Settings Backend::settings() const
{
    const QUrl url(QString::fromStdString(service.url()));
    return {.urlBase = url.toString(),
            .api_key = qvservice::sampleKey,
            .siteUrl = url.toString(QUrl::RemovePath),
            .supportPhone = "555-0100",
            .androidStoreUrl = "https://store.example/android",
            .appleStoreUrl = "https://store.example/apple",
            .caFile = _caFile};
}

void Backend::settle()
{
    std::erase_if(_gone, [](const auto& network) { return network->unanswered() == 0; });
    EXPECT_TRUE(waitUntil([this] {
        if (!isIdle())
            return false;
        // Qt's own posted events, such as a deferred deletion, are not counted; one may start new work.
        runDeferredCalls();
        return isIdle();
    })) << "the client never came to rest";
}

void Backend::advance(Milliseconds span)
{
    settle();
    while (span.count() > 0) {
        const Milliseconds step = std::min(span, ReachabilityMonitor::pollInterval);
        service.setTime(qint64(clock.now() + double(step.count()) / 1000));
        clock.advance(step);
        settle();
        span -= step;
    }
}

void Backend::setTime(const QString& time)
{
    clock.setTime(time);
    service.setTime(qint64(clock.now()));
}

void Backend::detach(Client client, std::unique_ptr<TestNetwork> network)
{
    _clients.removeOne(client);
    network->abandon();
    _gone.push_back(std::move(network));
}

Recorded<Rows> Backend::requests(const char* call) const
{
    Rows found;
    for (const qvservice::Request& request : service.requests(call))
        found.push_back(json_decode(request.body.c_str()).data["Request"]);
    return found;
}

bool Backend::isIdle() const
{
    // A chain of deferred steps needs no request and no database work between its links, and a result that
    // crosses back from a worker thread may start one at any turn of the event loop.
    if (pendingDeferredCalls() > 0)
        return false;
    // Idle when the service holds every request still unanswered. Each is asked for by its tag, not counted:
    // the service holds a request that its client gave up on until it is released, and a count would let that
    // one stand for a request really under way. A request of a client that has gone may be held too.
    const auto allHeld = [this](const TestNetwork& network) {
        return std::ranges::all_of(
            network.underWay(), [this](const QByteArray& tag) { return service.holds(tag.toStdString()); });
    };
    for (const Client& client : _clients) {
        if (client.db->isBusy() || !allHeld(*client.network))
            return false;
    }
    return std::ranges::all_of(_gone, [&](const auto& network) { return allHeld(*network); });
}

} // namespace qv
