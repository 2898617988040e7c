/*
 * Holds the controller's parts by value and wires them by reference to one shared `services` and
 * `state`. Members are built from top to bottom and destroyed in reverse, so their order here is
 * part of the wiring.
 */
#pragma once

#include "app/Hosts.h"
#include "app/install/AppLog.h"
#include "app/install/InstallationRecord.h"
#include "app/install/Startup.h"
#include "app/install/VersionCheck.h"
#include "app/session/Connectivity.h"
#include "app/session/RecentList.h"
#include "app/session/SessionTimers.h"
#include "app/session/SignOut.h"
#include "app/session/Watchdog.h"
#include "app/signin/PinCodes.h"
#include "app/signin/ProfileBuilder.h"
#include "app/signin/SessionStart.h"
#include "app/signin/SignIn.h"
#include "app/signin/UserDatabase.h"

namespace qv {

/// What stands behind QVApp: one object per concern, each built on those above it.
struct AppParts {
    // The parts refer to the member `services`, not to the argument, so it has to be initialised
    // first.
    explicit AppParts(Services given) : services(std::move(given)) {}

    const Services services;
    AppState state;

    InstallationRecord installation{services};
    AppLog log{services, state};
    VersionCheck versionCheck{services, state, log, installation};
    Startup startup{services, state, installation, log, versionCheck};

    RecentList recentItems{services.db};
    // `signOut` is declared further down and itself needs `timers`. The lambda breaks that circle,
    // provided that it does not run before construction is complete.
    SessionTimers timers{services, [this] { signOut.signOut(); }};
    Watchdog watchdog{services.clock, state, log};
    SignOut signOut{services, state, timers, watchdog, recentItems};

    // Gets only the owner of the sign-in steps, not the whole state.
    UserDatabase userDatabase{services, state.signInSteps};
    PinCodes pins{services, state, log};
    ProfileBuilder profileBuilder{services, state, installation, recentItems, timers};
    SessionStart sessionStart{services,       state, log,    installation, userDatabase,
                              profileBuilder, pins,  timers, signOut};
    Connectivity connectivity{services, state, log, sessionStart, signOut};
    SignIn signIn{services, state, userDatabase, pins, sessionStart, connectivity, signOut};

    // Comes last, when the parts it forwards to exist.
    Hosts hosts{*this};
};

} // namespace qv
