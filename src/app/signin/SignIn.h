#pragma once

#include "app/AppState.h"
#include "app/signin/OfflineSignIn.h"
#include "app/signin/Pin.h"
#include "support/Popups.h"

#include <optional>

namespace qv {

class Connectivity;
class PinCodes;
class SessionStart;
class SignOut;

/// The first half of a sign-in: from "Log In" to credentials that the server or, without a connection, the
/// user's database has accepted. One at a time.
class SignIn {
public:
    SignIn(const Services& services, AppState& state, UserDatabase& userDatabase, PinCodes& pins,
           SessionStart& sessionStart, Connectivity& connectivity, SignOut& signOut);

    void loginAction(const QString& email, const QString& password, const std::optional<PinData>& pinData);

private:
    void _refusePin(LockData lock);
    void _authenticate(LockData lock);
    void _authRespCallback(const Response& answer);
    void _askForPassword();
    void _signInOffline(LockData lock);
    void _afterOfflineSignIn();
    /// Ends the sign-in with a message.
    void _refuse(const QString& message, Action closed = {});

    const Services& _services;
    AppState& _state;
    UserDatabase& _userDatabase;
    PinCodes& _pins;
    SessionStart& _sessionStart;
    Connectivity& _connectivity;
    SignOut& _signOut;
    FailedLogins _failedLogins;
    OfflineSignIn _offline;

    LoadingHandle _loading;
    bool _byPin = false;
};

} // namespace qv
