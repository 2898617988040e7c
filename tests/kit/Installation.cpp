#include "kit/Installation.h"

#include "app/install/Startup.h"
#include "platform/ReachabilityMonitor.h"

namespace qv {

Installation::Installation(Backend& backend, TestDevice givenDevice)
    : settings(backend.settings()), device(std::move(givenDevice)), _backend(backend),
      _storage(Storage::open(_folder.filePath("data"), _folder.filePath("config")).data)
{
    launch();
}

Installation::~Installation()
{
    quit();
}

void Installation::signIn(const QString& email, const QString& password)
{
    trySignIn(email, password);
    ASSERT_TRUE(app().signedIn() && !app().isSigningIn()) << popups.lastAlert();
}

void Installation::trySignIn(const QString& email, const QString& password,
                             const std::optional<PinData>& pinData)
{
    app().loginAction(email, password, pinData);
    settle();
    if (app().isSigningIn() && popups.isAsking()) {
        popups.answer(window.newPin.has_value());
        popups.alerts.removeLast();
        popups.titles.removeLast();
        settle();
    }
}

void Installation::signOut()
{
    bool signedOut = false;
    app().signOut([&signedOut] { signedOut = true; });
    ASSERT_TRUE(waitUntil([&] { return signedOut; }));
    settle();
}

void Installation::sync(bool forceFullSync)
{
    ASSERT_TRUE(_core->qvsync.start(false, forceFullSync)) << "the run was refused";
    settle();
}

void Installation::setConnected(bool connected)
{
    _isConnected = connected;
    if (_network)
        _network->isConnected = connected;
}

void Installation::restart()
{
    quit();
    launch();
}

void Installation::quit()
{
    if (!_core)
        return;
    _backend.detach({_network.get(), &_core->db});
    popups.reset();
    _core.reset();
    _network.reset();
    window.loginForm.reset();
    window.showsDashboard = false;
}

void Installation::launch()
{
    _network = std::make_unique<TestNetwork>(_backend.clock, settings.caFile);
    _network->isConnected = _isConnected;
    _core = std::make_unique<Core>(Surroundings{settings, _backend.clock, *_network, device, popups, window},
                                   _storage);
    _backend.attach({_network.get(), &_core->db});
    app().start();
    _backend.advance(Startup::delay);
}

Rows Installation::query(const Sql& sql)
{
    const auto result = await<QueryResult>([&](auto done) { _core->db.aquery(sql, done); });
    EXPECT_TRUE(succeeded(result)) << sql.text();
    return result.data.rows;
}

Rows Installation::queryCore(const Sql& sql)
{
    const auto result = _core->db.query(sql, coreDatabase);
    EXPECT_TRUE(succeeded(result)) << sql.text();
    return result.data.rows;
}

Value Installation::scalar(const Sql& sql)
{
    const Rows rows = query(sql);
    return rows.empty() ? Value() : rows.front().members().front().second;
}

void Installation::_setConnected(bool connected)
{
    settle();
    setConnected(connected);
    _backend.advance(ReachabilityMonitor::pollInterval);
}

} // namespace qv
