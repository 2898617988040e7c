#pragma once

#include "support/Response.h"

namespace qv {

/// What the server client needs of the application around it.
class ApiHost {
public:
    virtual ~ApiHost() = default;

    virtual QString installationId() const = 0;
    virtual QString browserString() const = 0;
    /// The number that the server gave this device; 0 before it has.
    virtual qint64 deviceId() const = 0;
    virtual void setDeviceId(qint64 deviceId) = 0;

    virtual void stopSync() = 0;
    /// `signedOut` may be empty.
    virtual void signOut(Action signedOut) = 0;
    /// Completes the profile of a renewed sign-in from the user's database.
    virtual void buildProfileAndContinue(Callback done) = 0;
};

} // namespace qv
