/*
 * Acts on what the reachability monitor reports. A good probe sends the stored log; an offline
 * session then tries to authenticate, while an online one commits its data if the last sync is old
 * enough. A refused sign-in either signs the user out, when the credentials have changed, or sets
 * `_retryAt` and waits for a later probe. As the monitor reports only changes by itself, each path
 * that wants another try has to call `checkAgain`.
 */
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
    // The two flags have opposite senses, so they are equal just when the state has changed:
    // offline before and available now, or online before and not available now.
    const bool wasOffline = std::exchange(_state.isOffline, !available);
    if (wasOffline == available)
        _services.window.setConnectionStatus();
    if (!available)
        return;
    // A connection that has only now come back is worth a sign-in at once.
    if (wasOffline)
        _retryAt = 0;

    _log.sendStoredRecords();
    const bool offlineSession = _services.qvapi.authLevel == AuthLevel::Offline;
    // Nothing can be started yet, so another report is requested; otherwise a steady connection
    // would bring none and the session would stay offline.
    if (_state.isSigningIn || (offlineSession && _services.clock.now() < _retryAt))
        checkAgain();
    else if (offlineSession)
        _signInAgain();
    else if (_services.qvapi.authLevel == AuthLevel::Online)
        _checkSyncTime();
}

void Connectivity::watchForReturn()
{
    _refusals = 0;
    _retryAt = 0;
    checkAgain();
}

void Connectivity::_signInAgain()
{
    // Keeps the next probe from starting a second sign-in while this one waits for its answer.
    _state.isSigningIn = true;
    const Credentials& user = _services.identity.globals;
    _services.qvapi.authenticate(user.email, user.password2, [this](const Response& answer) {
        if (answer.error)
            return _signInRefused(answer);
        _refusals = 0;
        _sessionStart.afterAuthAction({});
    });
}

void Connectivity::_signInRefused(const Response& answer)
{
    _state.isSigningIn = false;
    // A lost connection is no refusal: it neither raises the count nor sets a pause, so the next
    // good probe tries again.
    if (isConnectionFailure(answer))
        return checkAgain();
    if (!answer.msg.contains(u"incorrect login")) {
        // The count is raised in `_tryAgainLater`, after this test, so it is 0 for the first
        // refusal alone.
        if (_refusals == 0)
            _services.popups.alert(answer.msg);
        return _tryAgainLater();
    }
    // The alert waits for the callback because signing out closes the alerts that are open.
    _signOut.signOut(
        [this] { _services.popups.alert(credentialsChanged + passNoChangeWarning(_services.settings)); });
}

// Until the server takes the session online, no edit leaves the device, and the monitor reports only changes.
void Connectivity::_tryAgainLater()
{
    // The count before this refusal sets the pause: 30 s, 60 s, 120 s, 240 s, then 300 s, where
    // 480 s is cut to `longestPause`. The limit of 10 doublings keeps the shift in range however
    // long the refusals go on.
    const int doublings = std::min(_refusals++, 10);
    const Milliseconds pause = std::min(firstPause * (1 << doublings), longestPause);
    // The clock counts in seconds and the pause in milliseconds, so 30000 adds 30.
    _retryAt = _services.clock.now() + std::chrono::duration<double>(pause).count();
    checkAgain();
}

void Connectivity::_checkSyncTime()
{
    // The date is on the server's clock, which need not be the device's.
    const double lastSync = serverTimeToSeconds(_services.identity.profile["last_sync_date"].text());
    if (_services.clock.now() - lastSync >= QVSync::checkAfterSeconds)
        _services.qvsync.startDataCommit();
}

} // namespace qv
