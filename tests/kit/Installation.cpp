/*
 * Runs a whole client on recorded popups and a test window, from launch through sign-in to
 * quitting.
 */
#include "kit/Installation.h"

namespace qv {

Installation::Installation(Backend& backend, TestDevice givenDevice, const QString& folder)
    : TestClient(backend, std::move(givenDevice), folder)
{
    launch();
}

Installation::~Installation()
{
    // Done here because the popups, the window and this class's overrides are gone once the base
    // destructor runs.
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
        // The PIN question is answered and struck from the record before settling, so that
        // `lastAlert` tells of the sign-in itself.
        popups.alerts.removeLast();
        popups.titles.removeLast();
        settle();
    }
}

Core& Installation::_open(HttpClient& http)
{
    _ownCore = std::make_unique<Core>(Surroundings{settings, _backend.clock, http, device, popups, window},
                                      storage());
    _ownCore->app.start();
    return *_ownCore;
}

void Installation::_close()
{
    // Open alerts go before the core, since their answers may lead into it.
    popups.reset();
    _ownCore.reset();
    window.loginForm.reset();
    window.showsDashboard = false;
}

} // namespace qv
