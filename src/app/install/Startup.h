#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "platform/Clock.h"

namespace qv {

class AppLog;
class InstallationRecord;
class VersionCheck;

/// The step that makes the installation ready for a sign-in. When it fails, as while the key file cannot be
/// read, the user is told why, and the sign-in screen shows that in place of its form, with a way to try
/// again.
class Startup {
public:
    /// Gives the window time to show, and the connection time to be found.
    static constexpr Milliseconds delay{500};

    Startup(const Services& services, const AppState& state, InstallationRecord& installation, AppLog& log,
            VersionCheck& versionCheck);

    void schedule();
    /// Runs the step again after it failed; nothing once it has passed.
    void retry();
    bool verified() const { return _verified; }

private:
    void _run();
    /// The answer holds what the user must be told of the files on the device, if anything.
    ResponseOf<QString> verifyInstall();

    const Services& _services;
    const AppState& _state;
    InstallationRecord& _installation;
    AppLog& _log;
    VersionCheck& _versionCheck;
    Timer _timer;
    bool _verified = false;
};

} // namespace qv
