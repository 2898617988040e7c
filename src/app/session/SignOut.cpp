/*
 * Takes a session down in a chain of callbacks: close the boxes, stop the sync, wait for queued
 * writes, close the boxes again, clear the session's state and empty the views. `_patience` cuts
 * the waiting short by jumping to `_closePopups`, from where both ways run on alike.
 * `isSigningOut` stays set from the first step to the last and turns away further calls.
 */
#include "app/session/SignOut.h"

#include "app/AppWindow.h"
#include "app/session/RecentList.h"
#include "app/session/SessionTimers.h"
#include "app/session/Watchdog.h"
#include "database/Dbhandler.h"
#include "support/Popups.h"
#include "sync/QVAPI.h"
#include "sync/QVSync.h"

namespace qv {

SignOut::SignOut(const Services& services, AppState& state, SessionTimers& timers, Watchdog& watchdog,
                 RecentList& recentItems)
    : _services(services), _state(state), _timers(timers), _watchdog(watchdog), _recentItems(recentItems),
      _patience(services.clock)
{}

void SignOut::signOut(Action signedOut)
{
    if (std::exchange(_state.isSigningOut, true))
        return;
    _signedOut = std::move(signedOut);
    _state.signedIn = false;
    _state.signInSteps.dropCallbacks();
    _timers.stop();
    _services.qvapi.endSignIn();

    // Started before the first step, so that the 95 s cover the closing of the boxes as well as
    // the sync and the database.
    _patience.startOnce(Watchdog::delay, [this] { _closePopups(); });
    _closeAll(&SignOut::_stopSync);
}

void SignOut::_stopSync()
{
    if (_services.qvsync.isRunning())
        _services.popups.showLoadingScreen("Stopping sync...");
    _services.qvsync.stop(guarded(this, [this] { _awaitLastWrites(); }));
}

// Closing the database would abort a save that still waits in its queue; an empty job comes out behind them
// all.
void SignOut::_awaitLastWrites()
{
    _services.db.transact([](Transaction&) {}, guarded(this, [this](const Response&) { _closePopups(); }));
}

void SignOut::_closePopups()
{
    // Reached by the last write or by the timer. Stopping the one and dropping the callbacks of
    // the other keeps the session from being ended twice. This must precede `_closeAll`, whose own
    // callback would otherwise be dropped too.
    _patience.stop();
    dropCallbacks();
    // Before the boxes close, so that no late answer opens another.
    _services.identity.signIn.dropCallbacks();
    _closeAll(&SignOut::_endSession);
}

void SignOut::_endSession()
{
    _watchdog.cancelCallbackTimeoutCheck();
    _services.qvsync.onSignOut();
    _services.models.onSignOut();
    _state.session = {};
    _recentItems.entries.clear();
    // Repeated for callbacks added while the boxes were closing, before the database is
    // disconnected.
    _services.identity.signIn.dropCallbacks();
    _services.db.disconnect(_services.identity.udb);
    _services.identity.profile = {};
    _services.window.emptyViews(guarded(this, [this] { _finish(); }));
}

void SignOut::_finish()
{
    _state.isSigningIn = false;
    _state.isSigningOut = false;
    // The flags are reset and `_signedOut` is emptied before the call, so that the callback may
    // itself start a sign-in or another sign-out.
    callIfSet(std::exchange(_signedOut, {}));
}

void SignOut::_closeAll(Step next)
{
    const Action closed = guarded(this, [this, next] { (this->*next)(); });
    _services.popups.closeAlerts(
        guarded(this, [this, closed] { _services.popups.closeAllOverlays(closed); }));
}

} // namespace qv
