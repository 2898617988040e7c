/*
 * Opens the user's database, reads its owner row and checks the address, the password and the lock
 * in that order. `_admit` then puts the stored profile in place, while `_countFailure` records a
 * failure and removes the database when the limit is reached. Errors from either come back through
 * `_check`, and the caller closes the database before passing them on.
 */
#include "app/signin/OfflineSignIn.h"

#include "app/signin/SignInTexts.h"
#include "app/signin/UserDatabase.h"
#include "support/Json.h"
#include "sync/QVAPI.h"

namespace qv {
namespace {

constexpr char unableToConnect[] =
    "I'm sorry, but we are unable to connect to the application. Please ensure "
    "you are connected to the Internet.";
constexpr char lockedMsg[] = "This email address has been locked out. Please ensure you are connected to the "
                             "Internet and contact customer service to resolve this issue.";

} // namespace

OfflineSignIn::OfflineSignIn(const Services& services, UserDatabase& userDatabase)
    : _services(services), _userDatabase(userDatabase)
{}

void OfflineSignIn::offlineLoginAction(LockData lock, Callback done)
{
    _userDatabase.open(false, [this, lock, done](const Response& opened) {
        if (opened.error)
            return done(Responses::error(openFailureText(opened, unableToConnect)));
        _userDatabase.readOwner([this, lock, done](const Value& owner) {
            const Response outcome = _check(owner, lock);
            if (outcome.error)
                _userDatabase.close();
            done(outcome);
        });
    });
}

Response OfflineSignIn::_check(const Value& owner, LockData lock)
{
    const Credentials& user = _services.identity.globals;
    if (!owner.exists())
        return _countFailure("Owner record not found.", lock);
    // Not counted: the lock-out would delete that other user's data.
    if (owner["email"].text() != user.email)
        return Responses::error(databaseRefused);
    if (owner["password"].text() != user.password2)
        return _countFailure("You have entered an invalid password.", lock);
    // The lock is looked at last, so even the right password is refused on a locked address, and
    // the attempt counts as a failure.
    return lock.isLocked ? _countFailure(lockedMsg, lock) : _admit(owner);
}

Response OfflineSignIn::_countFailure(const QString& message, LockData lock)
{
    // `lock` is a copy that holds the count so far. With 4 failures stored, this one makes 5,
    // which reaches `lockoutNum`: the address is locked, the database removed and the message
    // replaced by `lockedMsg`.
    const bool locksNow = ++lock.failedAttempts >= FailedLogins::lockoutNum;
    // Only ever adds the lock: an address locked at a lower count stays locked.
    lock.isLocked |= locksNow;
    FailedLogins(_services.db).setFailedLogin(_services.identity.globals.email, lock);
    if (locksNow)
        _userDatabase.removeUserDB();
    return Responses::error(locksNow ? lockedMsg : message);
}

Response OfflineSignIn::_admit(const Value& owner)
{
    Profile profile(fromEscapedJson(owner["profile"].text()).data);
    // The profile inside the row must belong to the same id as the row itself. A mismatch is not
    // counted as a failed login.
    if (profile.id() != owner["qv_id"].integer())
        return Responses::error(unableToConnect);
    // The row's own columns replace the dates inside the stored profile. `Connectivity` later
    // reads `last_sync_date` from there to decide on a commit.
    profile.set("last_sync_date", owner["last_sync_date"]);
    profile.set("last_model_sync_date", owner["last_model_sync_date"]);

    // Set only after the checks, so that a refusal leaves the identity and the level untouched.
    _services.identity.profile = profile;
    _services.qvapi.authLevel = AuthLevel::Offline;
    return Responses::success();
}

} // namespace qv
