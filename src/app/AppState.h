#pragma once

#include "app/session/Session.h"
#include "support/Guard.h"

namespace qv {

/// Where the user stands between the sign-in screen and sign-out. Shared by the parts of the controller.
struct AppState {
    bool isOffline = true;
    bool isSigningIn = false;
    /// From the profile build until a sign-out begins.
    bool signedIn = false;
    bool isSigningOut = false;
    Session session;
    /// Owns the steps of a sign-in. A sign-out drops them before anything else, so that a late answer cannot
    /// sign the user in again behind the sign-in screen.
    CallbackOwner signInSteps;
};

} // namespace qv
