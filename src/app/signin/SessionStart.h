#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "support/Popups.h"

namespace qv {

class InstallationRecord;
class Log;
class PinCodes;
class ProfileBuilder;
class SessionTimers;
class SignOut;
class UserDatabase;

/// The second half of a sign-in, from accepted credentials to the dashboard and the first sync. It ends the
/// sign-in; after a failure the user is back at the form with the reason.
class SessionStart {
public:
    /// How the sign-in began.
    struct Entry {
        /// "Signing in...". None when the connection has returned to a user who is at work: then no screen
        /// changes.
        LoadingHandle loading;
        bool byPin = false;
    };

    SessionStart(const Services& services, AppState& state, Log& log, const InstallationRecord& installation,
                 UserDatabase& userDatabase, ProfileBuilder& profileBuilder, PinCodes& pins,
                 SessionTimers& timers, SignOut& signOut);

    void afterAuthAction(Entry entry);

private:
    using Step = void (SessionStart::*)();

    void _buildProfile();
    void _loadModels();
    void _showDashboard();
    void _hideLoadingScreen();
    void _offerPin();
    void _finish();

    void _startSync();
    void _warnOfUncommittedChanges();
    void _fail(const QString& message, const QString& title = "Alert");
    /// `step` as a continuation that a sign-out drops.
    Action _then(Step step);

    const Services& _services;
    AppState& _state;
    Log& _log;
    const InstallationRecord& _installation;
    UserDatabase& _userDatabase;
    ProfileBuilder& _profileBuilder;
    PinCodes& _pins;
    SessionTimers& _timers;
    SignOut& _signOut;
    Entry _entry;
};

} // namespace qv
