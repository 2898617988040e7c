#pragma once

#include "app/Services.h"

namespace qv {

/// The database file of the address in `globals`. Two addresses can share its name, so a file is only that
/// address's when its `owner_info` says so.
class UserDatabase {
public:
    UserDatabase(const Services& services, const CallbackOwner& steps);

    static QString getDbName(const QString& email);

    /// Makes it the signed-in user's database. Answers at once when it is open already.
    void open(bool createIfNotExists, Callback done);
    /// The `owner_info` row of the open database; absent unless there is exactly one.
    void readOwner(std::function<void(const Value& owner)> done);
    void close();

    /// Closes and deletes it. Success also when there was none.
    Response removeUserDB();
    /// Deletes it after a look inside, which leaves another address's database alone.
    void removeIfOwn(Action done);

private:
    Dbhandler& _db;
    Identity& _identity;
    const CallbackOwner& _steps;
};

} // namespace qv
