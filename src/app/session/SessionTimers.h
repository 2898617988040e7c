#pragma once

#include "app/Services.h"
#include "platform/Clock.h"

namespace qv {

/// The two timers of a session: one warns an idle user and then signs out, the other syncs in the background.
/// Starting one replaces the one that runs.
class SessionTimers {
public:
    static constexpr Milliseconds activityCheckTime{10000};
    static constexpr Milliseconds autoSyncFrequency{600000};

    SessionTimers(const Services& services, Action timedOut);

    /// With the limits of the profile as it now stands. Counts as activity.
    void startActivityTimer();
    void startSyncInterval();
    void stop();

    void setActivity();

private:
    void _checkActivity();

    const Services& _services;
    Action _timedOut;
    Timer _activityInterval;
    Timer _syncInterval;

    /// In seconds.
    double _lastActivity = 0;
    qint64 _activityTimeout = 0;
    qint64 _activityWarning = 0;
    bool _warnedTimeOut = false;
};

} // namespace qv
