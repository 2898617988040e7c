/*
 * Compares the time since the last activity with two limits at every tick of one timer, and starts
 * background syncs from the other. `startActivityTimer` works out the limits from the profile, so
 * it has to run again for a changed profile to count.
 */
#include "app/session/SessionTimers.h"

#include "support/Popups.h"
#include "sync/QVAPI.h"
#include "sync/QVSync.h"

namespace qv {
namespace {

// In seconds.
constexpr qint64 usualTimeout = 300;
constexpr qint64 shortestTimeout = 60;
constexpr qint64 warningLead = 60;
constexpr qint64 earliestWarning = 30;

} // namespace

SessionTimers::SessionTimers(const Services& services, Action timedOut)
    : _services(services), _timedOut(std::move(timedOut)), _activityInterval(services.clock),
      _syncInterval(services.clock)
{}

void SessionTimers::startActivityTimer()
{
    _activityTimeout =
        std::max(_services.identity.profile.registry("acttl").integer(usualTimeout), shortestTimeout);
    // The usual 300 s warn after 240 s. The shortest timeout, 60 s, would warn at 0 s, so the
    // warning is raised to 30 s.
    _activityWarning = std::max(_activityTimeout - warningLead, earliestWarning);
    setActivity();
    _activityInterval.startRepeating(activityCheckTime, [this] { _checkActivity(); });
}

void SessionTimers::startSyncInterval()
{
    _syncInterval.startRepeating(autoSyncFrequency, [this] {
        // Tested at each tick, so a session that is taken online later syncs without a restart of
        // the timer.
        if (_services.qvapi.authLevel == AuthLevel::Online)
            _services.qvsync.start(/*lock*/ false, /*forceFullSync*/ false, /*runInBackground*/ true);
    });
}

void SessionTimers::stop()
{
    _activityInterval.stop();
    _syncInterval.stop();
}

void SessionTimers::setActivity()
{
    _lastActivity = _services.clock.now();
    _warnedTimeOut = false;
}

void SessionTimers::_checkActivity()
{
    const double idle = _services.clock.now() - _lastActivity;
    // The check runs every 10 s, so a limit can be noticed that much late. The exchange is reached
    // only past the warning limit, which gives one warning until `setActivity` resets the flag.
    if (idle > double(_activityTimeout))
        _timedOut();
    else if (idle > double(_activityWarning) && !std::exchange(_warnedTimeOut, true))
        _services.popups.alert("You are about to be logged out due to inactivity.");
}

} // namespace qv
