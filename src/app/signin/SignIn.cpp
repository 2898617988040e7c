#include "app/signin/SignIn.h"

#include "app/AppWindow.h"
#include "app/session/Connectivity.h"
#include "app/session/SignOut.h"
#include "app/signin/PinCodes.h"
#include "app/signin/SessionStart.h"
#include "app/signin/SignInTexts.h"
#include "app/signin/UserDatabase.h"
#include "support/Texts.h"
#include "support/Values.h"
#include "sync/QVAPI.h"

namespace qv {
namespace {

constexpr char someError[] = "I'm sorry, but an error has occurred.";
constexpr char pinLockedOut[] = "This pin code has been locked out due to too many incorrect login attempts. "
                                "Please login using your full email address and password.";
constexpr char passwordChanged[] = "It appears your password has changed since your last login. Please enter "
                                   "your full password to login to your account. ";
constexpr char firstSyncNeeded[] =
    "I'm sorry, but you must have a reliable internet connection to complete the "
    "first sync before working in offline mode. Error code AP4192.";

} // namespace

SignIn::SignIn(const Services& services, AppState& state, UserDatabase& userDatabase, PinCodes& pins,
               SessionStart& sessionStart, Connectivity& connectivity, SignOut& signOut)
    : _services(services), _state(state), _userDatabase(userDatabase), _pins(pins),
      _sessionStart(sessionStart), _connectivity(connectivity), _signOut(signOut), _failedLogins(services.db),
      _offline(services, userDatabase)
{}

void SignIn::loginAction(const QString& email, const QString& password, const std::optional<PinData>& pinData)
{
    if (_state.isSigningIn || _state.signedIn || _state.isSigningOut)
        return;
    _state.isSigningIn = true;
    _byPin = pinData.has_value();
    _services.identity.globals = {email.toLower(), _byPin ? pinData->pass : md5(password)};

    if (email.isEmpty() || password.isEmpty())
        return _refuse("Please enter a valid e-mail address and password/pin-code.");
    const auto lock = _failedLogins.read(_services.identity.globals.email);
    if (lock.error)
        return _refuse(someError);
    if (_byPin && !pinMatches(password, pinData->pin))
        return _refusePin(lock.data);

    _loading = _services.popups.showLoadingScreen("Signing in...");
    if (_state.isOffline)
        _signInOffline(lock.data);
    else
        _authenticate(lock.data);
}

void SignIn::_refusePin(LockData lock)
{
    const QString& email = _services.identity.globals.email;
    const int attempts = lock.failedAttempts + 1;
    if (attempts < FailedLogins::lockoutNum) {
        _failedLogins.setFailedLogin(email, {attempts});
        return _refuse("Invalid pin entered.");
    }
    _pins.remove(email);
    _failedLogins.setFailedLogin(email, {});
    _services.window.setupLoginForm(false, {});
    _refuse(pinLockedOut);
}

// A lock on this device does not stand in the way: the server decides.
void SignIn::_authenticate(LockData lock)
{
    const Credentials& user = _services.identity.globals;
    _services.qvapi.authenticate(user.email, user.password2, [this, lock](const Response& answer) {
        if (isConnectionFailure(answer))
            _signInOffline(lock);
        else
            _authRespCallback(answer);
    });
}

void SignIn::_authRespCallback(const Response& answer)
{
    const QString& email = _services.identity.globals.email;
    if (!answer.error) {
        _failedLogins.forget(email);
        return _sessionStart.afterAuthAction({std::exchange(_loading, {}), _byPin});
    }

    const auto report = [this, message = answer.msg] {
        if (_byPin && message.contains(u"incorrect"))
            _askForPassword();
        else
            _refuse(message.isEmpty() ? someError : message);
    };
    if (!answer.msg.contains(u"locked"))
        return report();
    _failedLogins.setFailedLogin(email, {.isLocked = true});
    _userDatabase.removeLockedOut(report);
}

void SignIn::_askForPassword()
{
    _services.window.setupLoginForm(false, _services.identity.globals.email);
    _refuse(passwordChanged + passNoChangeWarning(_services.settings),
            guarded(&_state.signInSteps, [this] { _services.window.focusPassword(); }));
}

void SignIn::_signInOffline(LockData lock)
{
    _offline.offlineLoginAction(lock, [this](const Response& outcome) {
        if (outcome.error)
            _refuse(outcome.msg);
        else
            _afterOfflineSignIn();
    });
}

void SignIn::_afterOfflineSignIn()
{
    LoadingHandle loading = std::exchange(_loading, {});
    const Profile& profile = _services.identity.profile;
    if (empty(profile["last_sync_date"]) || empty(profile["last_model_sync_date"]))
        return _signOut.signOut([this] { _services.popups.alert(firstSyncNeeded, "Error"); });

    // If only the sign-in call failed, the monitor has seen no change and would never report a return.
    _connectivity.watchForReturn();
    _sessionStart.afterAuthAction({std::move(loading), _byPin});
}

void SignIn::_refuse(const QString& message, Action closed)
{
    const Action tell = guarded(&_state.signInSteps, [this, message, closed] {
        _state.isSigningIn = false;
        _services.popups.alert(message, "Alert", closed);
    });
    if (const LoadingHandle loading = std::exchange(_loading, {}))
        loading->hide(tell);
    else
        tell();
}

} // namespace qv
