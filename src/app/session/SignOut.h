#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "platform/Clock.h"

namespace qv {

class RecentList;
class SessionTimers;
class Watchdog;

/// Ends a session, or what a failed sign-in has left of one. It waits for the edits that are on their way
/// into the database, never for the server, and always ends.
class SignOut : private CallbackOwner {
public:
    SignOut(const Services& services, AppState& state, SessionTimers& timers, Watchdog& watchdog,
            RecentList& recentItems);

    /// Ignored, callback and all, while another is under way.
    void signOut(Action signedOut = {});

private:
    using Step = void (SignOut::*)();

    void _stopSync();
    void _awaitLastWrites();
    void _closePopups();
    void _endSession();
    void _finish();
    /// Closes the alerts, then the overlays.
    void _closeAll(Step next);

    const Services& _services;
    AppState& _state;
    SessionTimers& _timers;
    Watchdog& _watchdog;
    RecentList& _recentItems;
    /// Ends the wait for a sync or a database that does not answer.
    Timer _patience;
    Action _signedOut;
};

} // namespace qv
