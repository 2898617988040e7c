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
class Connectivity {
public:
    Connectivity(const Services& services, AppState& state, AppLog& log, SessionStart& sessionStart,
                 SignOut& signOut);

    void startNetworkMonitor();
    /// Takes the next good probe for a return of the connection.
    void checkAgain() { _monitor.repeatReport(); }

private:
    void _checkMonitor(bool available);
    void _signInAgain();
    void _signInRefused(const Response& answer);
    void _checkSyncTime();

    const Services& _services;
    AppState& _state;
    AppLog& _log;
    SessionStart& _sessionStart;
    SignOut& _signOut;
    ReachabilityMonitor _monitor;
};

} // namespace qv
