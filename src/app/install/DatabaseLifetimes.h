#pragma once

#include "support/Value.h"

namespace qv {

class Dbhandler;

/// How long each user database may live after its last sync: the core table `db_ttl`. A database that has
/// never completed a sync does not expire. Failures are not reported.
class DatabaseLifetimes {
public:
    /// In seconds: three days.
    static constexpr qint64 dbttl = 259200;

    explicit DatabaseLifetimes(Dbhandler& db) : _db(db) {}

    /// Gives the database the lifetime of a server setting, or `dbttl` without a positive one. Returns its
    /// row's id, or 0.
    LocalId setLifetime(const QString& dbName, const Value& offlinettl);
    /// The lifetime of that row now counts from this date.
    void renew(LocalId ttlid, const QString& syncDate);
    /// Deletes the databases whose time has run out, and tells whether there were any.
    bool removeExpired();

private:
    Dbhandler& _db;
};

} // namespace qv
