#include "app/session/Connectivity.h"

#include "app/AppWindow.h"
#include "app/install/AppLog.h"
#include "app/session/SignOut.h"
#include "app/signin/SessionStart.h"
#include "app/signin/SignInTexts.h"
#include "sync/QVAPI.h"
#include "sync/QVSync.h"

namespace qv {
namespace {

constexpr char probePath[] = "/api_relay/monitor.php";
constexpr char credentialsChanged[] = "It appears your email address or password has changed since your last "
                                      "login. Please log back in using your new information. ";

} // namespace

Connectivity::Connectivity(const Services& services, AppState& state, AppLog& log, SessionStart& sessionStart,
                           SignOut& signOut)
    : _services(services), _state(state), _log(log), _sessionStart(sessionStart), _signOut(signOut),
      _monitor(services.http, services.clock, QUrl(services.settings.siteUrl + probePath))
{}

void Connectivity::startNetworkMonitor()
{
    _monitor.start([this](bool available) { _checkMonitor(available); });
}

void Connectivity::_checkMonitor(bool available)
{
    if (std::exchange(_state.isOffline, !available) == available)
        _services.window.setConnectionStatus();
    if (!available)
        return;

    _log.sendStoredRecords();
    if (_state.isSigningIn)
        checkAgain();
    else if (_services.qvapi.authLevel == AuthLevel::Offline)
        _signInAgain();
    else if (_services.qvapi.authLevel == AuthLevel::Online)
        _checkSyncTime();
}

void Connectivity::_signInAgain()
{
    _state.isSigningIn = true;
    const Credentials& user = _services.identity.globals;
    _services.qvapi.authenticate(user.email, user.password2, [this](const Response& answer) {
        if (answer.error)
            _signInRefused(answer);
        else
            _sessionStart.afterAuthAction({});
    });
}

void Connectivity::_signInRefused(const Response& answer)
{
    _state.isSigningIn = false;
    if (isConnectionFailure(answer))
        return checkAgain();
    if (!answer.msg.contains(u"incorrect login"))
        return _services.popups.alert(answer.msg);
    _signOut.signOut(
        [this] { _services.popups.alert(credentialsChanged + passNoChangeWarning(_services.settings)); });
}

void Connectivity::_checkSyncTime()
{
    // The date is on the server's clock, which need not be the device's.
    const double lastSync = serverTimeToSeconds(_services.identity.profile["last_sync_date"].text());
    if (_services.clock.now() - lastSync >= QVSync::checkAfterSeconds)
        _services.qvsync.startDataCommit();
}

} // namespace qv
