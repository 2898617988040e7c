#pragma once

#include "support/Response.h"

namespace qv {

class Dbhandler;

/// The failed sign-ins of one address on this device.
struct LockData {
    int failedAttempts = 0;
    bool isLocked = false;
};

/// The core table `failed_logins`.
class FailedLogins {
public:
    /// So many failures withdraw a PIN, or lock an address.
    static constexpr int lockoutNum = 5;

    explicit FailedLogins(Dbhandler& db) : _db(db) {}

    ResponseOf<LockData> read(const QString& email) const;
    Response setFailedLogin(const QString& email, LockData lock);
    void forget(const QString& email);

private:
    Dbhandler& _db;
};

} // namespace qv
