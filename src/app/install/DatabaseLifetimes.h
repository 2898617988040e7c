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

    /// The lifetime that a server setting gives: a whole number of seconds above 0, as a number or a text of
    /// digits. Anything else, which could be read as a second or two and delete the database with its edits
    /// at the next start, gives `dbttl`. Too large a number is the longest lifetime there is.
    static qint64 lifetimeOf(const Value& offlinettl);
    /// Gives the database the lifetime of a server setting (`lifetimeOf`). Returns its row's id, or 0.
    LocalId setLifetime(const QString& dbName, const Value& offlinettl);
    /// The lifetime of that row now counts from this date.
    void renew(LocalId ttlid, const QString& syncDate);
    /// Databases whose rows were lost with the shared database live from now, for the default lifetime.
    void startAnew(const QStringList& dbNames);
    /// Deletes the databases whose time has run out, and tells whether there were any.
    bool removeExpired();

private:
    Dbhandler& _db;
};

} // namespace qv
