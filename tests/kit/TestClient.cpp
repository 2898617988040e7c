#include "kit/TestClient.h"

#include "app/install/Startup.h"
#include "platform/ReachabilityMonitor.h"

#include <memory>

namespace qv {

TestClient::TestClient(Backend& backend, TestDevice givenDevice, const QString& folder)
    : settings(backend.settings()), device(std::move(givenDevice)), _backend(backend),
      _storage(Storage::open((folder.isEmpty() ? _folder.path() : folder) + "/data",
                             (folder.isEmpty() ? _folder.path() : folder) + "/config")
                   .data)
{}

void TestClient::signOut()
{
    // Shared, since the answer may still come after the wait has given up.
    auto signedOut = std::make_shared<bool>(false);
    app().signOut([signedOut] { *signedOut = true; });
    ASSERT_TRUE(waitUntil([&] { return *signedOut; }));
    settle();
}

void TestClient::sync(bool forceFullSync)
{
    ASSERT_TRUE(_core->qvsync.start(false, forceFullSync)) << "the run was refused";
    settle();
}

void TestClient::setConnected(bool connected)
{
    _isConnected = connected;
    if (_network)
        _network->isConnected = connected;
}

void TestClient::restart()
{
    quit();
    launch();
}

void TestClient::quit()
{
    if (!_core)
        return;
    // The network outlives the application for as long as the service holds what it sent.
    const Backend::Client leaving{_network.get(), &_core->db};
    _backend.detach(leaving, std::move(_network));
    _close();
    _core = nullptr;
}

void TestClient::launch()
{
    _network = std::make_unique<TestNetwork>(_backend.clock, settings.caFile);
    _network->isConnected = _isConnected;
    _network->watch = [this](const HttpRequest& request, const QByteArray& reply, bool read) {
        if (watchReplies)
            watchReplies(request, reply, read);
    };
    // The client drops the replies to a sign-in that has ended, also once the user has signed in again. A
    // sign-out ends the sign-in's callbacks only after some steps, and the user counts as signed out at once,
    // while the sync reads its replies until the sign-out stops it.
    _network->readsReply = [this]() -> std::function<bool()> {
        if (!_core)
            return {};
        const Guard signIn(&_core->identity.signIn);
        const bool signedIn = app().signedIn();
        return [this, signIn, signedIn] {
            return signIn && (app().signedIn() || _core->qvsync.isRunning() || !signedIn);
        };
    };
    _core = &_open(*_network);
    _backend.attach({_network.get(), &_core->db});
    _backend.advance(Startup::delay);
}

Rows TestClient::query(const Sql& sql)
{
    const auto result = await<QueryResult>([&](auto done) { _core->db.aquery(sql, done); });
    EXPECT_TRUE(succeeded(result)) << sql.text();
    return result.data.rows;
}

Rows TestClient::queryCore(const Sql& sql)
{
    const auto result = _core->db.query(sql, coreDatabase);
    EXPECT_TRUE(succeeded(result)) << sql.text();
    return result.data.rows;
}

Value TestClient::scalar(const Sql& sql)
{
    const Rows rows = query(sql);
    return rows.empty() ? Value() : rows.front().members().front().second;
}

void TestClient::_setConnected(bool connected)
{
    settle();
    setConnected(connected);
    _backend.advance(ReachabilityMonitor::pollInterval);
}

} // namespace qv
