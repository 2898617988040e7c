#include "app/signin/ProfileBuilder.h"

#include "app/install/DatabaseLifetimes.h"
#include "app/install/InstallationRecord.h"
#include "app/session/RecentList.h"
#include "app/session/SessionTimers.h"
#include "app/signin/UserTables.h"
#include "database/Dbhandler.h"
#include "support/Json.h"
#include "sync/QVAPI.h"

namespace qv {

ProfileBuilder::ProfileBuilder(const Services& services, AppState& state, InstallationRecord& installation,
                               RecentList& recentItems, SessionTimers& timers)
    : _services(services), _state(state), _installation(installation), _recentItems(recentItems),
      _timers(timers)
{}

void ProfileBuilder::buildProfileAndContinue(Callback done)
{
    Identity& identity = _services.identity;
    const bool reset = identity.profile["force_reset"].text() == u"1";
    if (reset) {
        _installation.needsSetInstallation = true;
        identity.profile.set("force_reset", "0");
    }

    // A renewed sign-in carries the date of the data in hand, which a database laid out anew must not claim.
    Profile profile = identity.profile;
    if (_state.signedIn)
        profile.remove("last_sync_date");

    _services.db.transact([user = identity.globals, profile,
                           reset](Transaction& tx) { return prepareUserTables(tx, user, profile, reset); },
                          onSuccess(&_state.signInSteps, done,
                                    [this, done](const UserTables& tables) {
                                        _completeProfile(tables.owner);
                                        _startSession(tables);
                                        callIfSet(done, Responses::success());
                                    }),
                          "buildProfileAndContinue");
}

void ProfileBuilder::_completeProfile(const Value& owner)
{
    Profile& profile = _services.identity.profile;
    profile.set("offline_id", owner["id"]);
    profile.set("last_sync_date", owner["last_sync_date"].text());
    profile.set("last_model_sync_date", owner["last_model_sync_date"].text());
    if (!_state.signedIn)
        profile.set("ttlid", 0);

    if (_services.qvapi.authLevel != AuthLevel::Online)
        return;
    const Credentials& user = _services.identity.globals;
    _services.db.aquery({"UPDATE owner_info SET email = ?, password = ?, profile = ? WHERE qv_id = ?",
                         {user.email, user.password2, toEscapedJson(profile.record()), profile.id()}});
}

void ProfileBuilder::_startSession(const UserTables& tables)
{
    const Identity& identity = _services.identity;
    if (tables.created)
        DatabaseLifetimes(_services.db)
            .setLifetime(identity.udb, identity.profile.accountRegistry("offlinettl"));
    _recentItems.load(tables.recentItems);

    // The default list views are data, not screen state, and a renewed token does not load them again.
    Session fresh;
    fresh.defaultListViews = _state.session.defaultListViews;
    _state.session = fresh;
    _state.signedIn = true;
    _timers.startActivityTimer();
}

} // namespace qv
