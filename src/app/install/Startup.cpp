/*
 * Runs the start-up step when the timer fires or `retry` asks for it: open the core database,
 * clear expired user databases, start the version check, then load the installation row and show
 * the sign-in form. An error from the core database ends the step early and leaves `_verified`
 * false, which is what lets `retry` run it again.
 */
#include "app/install/Startup.h"

#include "app/AppWindow.h"
#include "app/install/AppLog.h"
#include "app/install/CoreTables.h"
#include "app/install/DatabaseLifetimes.h"
#include "app/install/InstallationRecord.h"
#include "app/install/VersionCheck.h"
#include "support/Popups.h"

namespace qv {

Startup::Startup(const Services& services, const AppState& state, InstallationRecord& installation,
                 AppLog& log, VersionCheck& versionCheck)
    : _services(services), _state(state), _installation(installation), _log(log), _versionCheck(versionCheck),
      _timer(services.clock)
{}

void Startup::schedule()
{
    _timer.startOnce(delay, [this] { _run(); });
}

void Startup::retry()
{
    if (!_verified)
        _run();
}

void Startup::_run()
{
    const ResponseOf<QString> checked = verifyInstall();
    if (checked.error) {
        _services.window.showStartFailure(checked.msg);
        return _services.popups.alert(checked.msg);
    }
    _installation.load();
    _services.window.setupLoginForm(true, {});
    // An answer without an error can still carry text for the user.
    if (!checked.data.isEmpty())
        _services.popups.alert(checked.data);
}

ResponseOf<QString> Startup::verifyInstall()
{
    ResponseOf<QString> opened = openCoreDatabase(_services.db);
    if (opened.error)
        return opened;
    if (!_state.isOffline)
        _log.sendStoredRecords();
    // Noted before `_run` calls `load`, which reads the same row.
    if (DatabaseLifetimes(_services.db).removeExpired())
        _installation.storeNeedsSet(true);
    _verified = true;
    _versionCheck.start();
    return opened;
}

} // namespace qv
