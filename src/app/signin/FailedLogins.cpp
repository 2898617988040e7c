/*
 * Keeps one count and one lock flag per address in the core database, replacing both at each
 * write. The caller does the counting.
 */
#include "app/signin/FailedLogins.h"

#include "database/Dbhandler.h"
#include "support/Dates.h"

namespace qv {

ResponseOf<LockData> FailedLogins::read(const QString& email) const
{
    const auto found = _db.query(
        {"SELECT failed_attempts, is_locked FROM failed_logins WHERE email = ?", {email}}, coreDatabase);
    const Value row = found.data.first();
    // An address without a row reads as no failures and not locked. A failed query's error travels
    // along with the data.
    return {found, {row["failed_attempts"].toInt(), row["is_locked"].toInt() == 1}};
}

Response FailedLogins::setFailedLogin(const QString& email, LockData lock)
{
    const auto updated =
        _db.query({"UPDATE failed_logins SET failed_attempts = ?, is_locked = ? WHERE email = ?",
                   {lock.failedAttempts, int(lock.isLocked), email}},
                  coreDatabase);
    // Only an update that ran and matched no row goes on to the insert.
    if (updated.error || updated.data.changes > 0)
        return updated;
    // `fail_time` is written here alone, so later failures leave it as it is.
    return _db.query(
        {"INSERT INTO failed_logins (email, fail_time, failed_attempts, is_locked) VALUES (?, ?, ?, ?)",
         {email, pdate(dbDateTime, serverNow()), lock.failedAttempts, int(lock.isLocked)}},
        coreDatabase);
}

void FailedLogins::forget(const QString& email)
{
    _db.query({"DELETE FROM failed_logins WHERE email = ?", {email}}, coreDatabase);
}

} // namespace qv
