#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "platform/ReachabilityMonitor.h"

namespace qv {

class AppLog;
class SessionStart;
class SignOut;

/// Keeps the offline flag, and catches up when the connection returns: sends the stored log, takes an offline
/// session online, or commits what has been edited meanwhile.
///
/// A server that refuses to take an offline session online, for any reason but changed credentials, is asked
/// again at later reports of the monitor, at pauses that double from `firstPause` up to `longestPause`, until
/// it accepts or the user signs out. Its reason is shown once.
class Connectivity {
public:
    static constexpr Milliseconds firstPause{30000};
    static constexpr Milliseconds longestPause{300000};

    Connectivity(const Services& services, AppState& state, AppLog& log, SessionStart& sessionStart,
                 SignOut& signOut);

    void startNetworkMonitor();
    /// Takes the next good probe for a return of the connection.
    void checkAgain() { _monitor.repeatReport(); }
    /// For a session that has just begun offline: it is taken online at the next good probe, whatever the
    /// server said to an earlier one.
    void watchForReturn();

private:
    void _checkMonitor(bool available);
    void _signInAgain();
    void _signInRefused(const Response& answer);
    void _tryAgainLater();
    void _checkSyncTime();

    const Services& _services;
    AppState& _state;
    AppLog& _log;
    SessionStart& _sessionStart;
    SignOut& _signOut;
    ReachabilityMonitor _monitor;
    /// Refusals since the session began offline or was last taken online.
    int _refusals = 0;
    /// In seconds: no sign-in is tried before then.
    double _retryAt = 0;
};

} // namespace qv
