#include "app/signin/SessionStart.h"

#include "app/AppWindow.h"
#include "app/install/DatabaseLifetimes.h"
#include "app/install/InstallationRecord.h"
#include "app/session/SessionTimers.h"
#include "app/session/SignOut.h"
#include "app/signin/PinCodes.h"
#include "app/signin/ProfileBuilder.h"
#include "app/signin/SignInTexts.h"
#include "app/signin/UserDatabase.h"
#include "database/Dbhandler.h"
#include "support/Log.h"
#include "support/Values.h"
#include "sync/QVAPI.h"
#include "sync/QVSync.h"

namespace qv {
namespace {

constexpr char hasUncommittedChanges[] =
    "You have uncommitted changes on this device. You will have to connect "
    "to the Internet to upload these changes.";

} // namespace

SessionStart::SessionStart(const Services& services, AppState& state, Log& log,
                           const InstallationRecord& installation, UserDatabase& userDatabase,
                           ProfileBuilder& profileBuilder, PinCodes& pins, SessionTimers& timers,
                           SignOut& signOut)
    : _services(services), _state(state), _log(log), _installation(installation), _userDatabase(userDatabase),
      _profileBuilder(profileBuilder), _pins(pins), _timers(timers), _signOut(signOut)
{}

void SessionStart::afterAuthAction(Entry entry)
{
    _entry = std::move(entry);
    _userDatabase.open(true, [this](const Response& opened) {
        if (!opened.error)
            return _buildProfile();
        _log.logEntry("Could not connect to user database. Details: " + opened.msg);
        _fail(openFailureText(opened, databaseRefused));
    });
}

void SessionStart::_buildProfile()
{
    _profileBuilder.buildProfileAndContinue([this](const Response& built) {
        if (built.error)
            return _fail(built.msg);
        if (const QString problem = _services.identity.profile.timeZoneProblem(); !problem.isEmpty())
            _log.logEntry(problem);
        _loadModels();
    });
}

void SessionStart::_loadModels()
{
    _services.db.loadModels(false,
                            guarded(&_state.signInSteps, [this](const Response&) { _showDashboard(); }));
}

void SessionStart::_showDashboard()
{
    Identity& identity = _services.identity;
    if (_services.qvapi.authLevel == AuthLevel::Online) {
        const Value lifetime = identity.profile.registry("offlinettl");
        identity.profile.set("ttlid", DatabaseLifetimes(_services.db).setLifetime(identity.udb, lifetime));
    }
    if (_entry.loading)
        _services.window.pushDashboard(_then(&SessionStart::_hideLoadingScreen));
    else
        _offerPin();
}

void SessionStart::_hideLoadingScreen()
{
    _entry.loading->hide(_then(&SessionStart::_offerPin));
}

void SessionStart::_offerPin()
{
    _timers.startSyncInterval();
    const bool neverSynced = empty(_services.identity.profile["last_sync_date"]);
    _pins.checkSetupPin(neverSynced && _entry.loading && !_entry.byPin, _then(&SessionStart::_finish));
}

void SessionStart::_finish()
{
    _services.models.loadListViews();
    _services.window.setupDashboard();
    _state.isSigningIn = false;
    if (_services.qvapi.authLevel == AuthLevel::Online)
        _startSync();
    else
        _warnOfUncommittedChanges();
}

void SessionStart::_startSync()
{
    const Profile& profile = _services.identity.profile;
    const bool forceFullSync = _installation.needsSetInstallation;
    const bool hasNoData = empty(profile["last_model_sync_date"]) || empty(profile["last_sync_date"]);
    if (_services.qvsync.start(hasNoData || forceFullSync, forceFullSync) || _services.qvsync.isRunning())
        return;
    // A user who was at work already just goes on; the next run will catch up.
    if (_entry.loading || hasNoData)
        _fail(QVSync::getFirstSyncError(_state.isOffline), "Error");
}

void SessionStart::_warnOfUncommittedChanges()
{
    _services.db.aquery("SELECT rec_id FROM modified_records LIMIT 1",
                        guarded(&_state.signInSteps, [this](const ResponseOf<QueryResult>& changes) {
                            if (changes.data.numrows > 0)
                                _services.qvsync.alertHasUncommitted(hasUncommittedChanges);
                        }));
}

void SessionStart::_fail(const QString& message, const QString& title)
{
    _signOut.signOut([this, message, title] { _services.popups.alert(message, title); });
}

Action SessionStart::_then(Step step)
{
    return guarded(&_state.signInSteps, [this, step] { (this->*step)(); });
}

} // namespace qv
