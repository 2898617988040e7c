#pragma once

#include "app/Services.h"
#include "app/signin/FailedLogins.h"

namespace qv {

class UserDatabase;

/// Checks the credentials in `globals` against the user's own database, and counts the failures. The one that
/// locks the address also deletes that database.
class OfflineSignIn {
public:
    OfflineSignIn(const Services& services, UserDatabase& userDatabase);

    /// Success sets the level and the profile and leaves the database open. A failure's message is for the
    /// user.
    void offlineLoginAction(LockData lock, Callback done);

private:
    Response _check(const Value& owner, LockData lock);
    Response _countFailure(const QString& message, LockData lock);
    Response _admit(const Value& owner);

    const Services& _services;
    UserDatabase& _userDatabase;
};

} // namespace qv
