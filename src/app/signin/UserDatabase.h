#pragma once

#include "app/Services.h"

namespace qv {

/// The database file of the address in `globals`.
///
/// An address keeps the name that its database was first given: `getDbName`, which it may share with others
/// that differ only in at signs and full stops. When that name is another address's, it has `ownDbName`. A
/// file that an earlier version made, or that a lost core database no longer records, is the address's when
/// it opens with the address's key and names no other owner inside.
class UserDatabase {
public:
    UserDatabase(const Services& services, const CallbackOwner& steps);

    /// "QuorVaneOffline-" and the address in lower case without its at signs and full stops.
    static QString getDbName(const QString& email);
    /// "QuorVaneOffline=" and the address in lower case: no other address has it, nor any `getDbName`.
    static QString ownDbName(const QString& email);

    /// Makes it the signed-in user's database. Answers at once when it is open already. When it is made if
    /// missing, one that can no longer be read is set aside and made anew, with a notice to the user.
    void open(bool createIfNotExists, Callback done);
    /// The `owner_info` row of the open database; absent unless there is exactly one.
    void readOwner(std::function<void(const Value& owner)> done);
    void close();

    /// Closes and deletes the signed-in user's database. Success also when there was none.
    Response removeUserDB();
    /// Deletes the database of the address in `globals` for a lock-out, also when it cannot be opened.
    /// Another address's database stays.
    void removeLockedOut(Action done);

private:
    /// Answers the name; the look inside a file may leave it open.
    using Found = std::function<void(const Response& looked, const QString& dbName)>;
    void _find(const Found& found);
    void _lookInside(const QString& shared, const QString& own, const Found& found);
    void _makeAnew(Callback done);
    /// Claims the database once it is open.
    Callback _claiming(Callback done);

    const Services& _services;
    Dbhandler& _db;
    Identity& _identity;
    const CallbackOwner& _steps;
};

} // namespace qv
