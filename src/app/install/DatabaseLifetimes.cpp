#include "app/install/DatabaseLifetimes.h"

#include "database/Dbhandler.h"
#include "support/Dates.h"

namespace qv {

LocalId DatabaseLifetimes::setLifetime(const QString& dbName, const Value& offlinettl)
{
    // Any other lifetime than a positive one would delete the database, and the edits in it, at the next
    // start.
    const qint64 given = offlinettl.integer(dbttl);
    const qint64 ttl = given > 0 ? given : dbttl;
    _db.query({"INSERT OR IGNORE INTO db_ttl (db_name, ttl) VALUES (?, ?)", {dbName, ttl}}, coreDatabase);
    const Value row =
        _db.query({"SELECT id, ttl FROM db_ttl WHERE db_name = ?", {dbName}}, coreDatabase).data.first();
    if (row["ttl"].integer() != ttl)
        _db.query({"UPDATE db_ttl SET ttl = ? WHERE db_name = ?", {ttl, dbName}}, coreDatabase);
    return row["id"].integer();
}

void DatabaseLifetimes::renew(LocalId ttlid, const QString& syncDate)
{
    const qint64 synced = Value(serverTimeToSeconds(syncDate)).integer(qint64(now()));
    _db.query({"UPDATE db_ttl SET last_sync_date = ? WHERE id = ?", {synced, ttlid}}, coreDatabase);
}

bool DatabaseLifetimes::removeExpired()
{
    const auto expired = _db.query(
        {"SELECT id, db_name FROM db_ttl WHERE last_sync_date <> '' AND last_sync_date + ttl < ?", {now()}},
        coreDatabase);
    for (const Value& row : expired.data.rows) {
        _db.removeDatabase(row["db_name"].text());
        _db.query({"DELETE FROM db_ttl WHERE id = ?", {row["id"]}}, coreDatabase);
    }
    return expired.data.numrows > 0;
}

} // namespace qv
