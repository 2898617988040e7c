#pragma once

#include "app/AppState.h"
#include "app/Services.h"

namespace qv {

class InstallationRecord;
class RecentList;
class SessionTimers;
struct UserTables;

/// Turns an accepted sign-in into a session: completes the profile from the user's open database, which it
/// lays out on first use. It runs again whenever the sign-in is renewed.
class ProfileBuilder {
public:
    ProfileBuilder(const Services& services, AppState& state, InstallationRecord& installation,
                   RecentList& recentItems, SessionTimers& timers);

    /// A failure leaves the database as it was.
    void buildProfileAndContinue(Callback done);

private:
    void _completeProfile(const Value& owner);
    void _startSession(const UserTables& tables);

    const Services& _services;
    AppState& _state;
    InstallationRecord& _installation;
    RecentList& _recentItems;
    SessionTimers& _timers;
};

} // namespace qv
