/*
 * Keeps one row per user database in `db_ttl`, with the time of its last sync and its lifetime,
 * both in seconds. `setLifetime` makes the row and returns the id that `renew` needs to move the
 * sync time; `removeExpired` compares their sum with the present.
 */
#include "app/install/DatabaseLifetimes.h"

#include "database/Dbhandler.h"
#include "support/Dates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

qint64 DatabaseLifetimes::lifetimeOf(const Value& offlinettl)
{
    constexpr qint64 longest = std::numeric_limits<qint64>::max();
    if (offlinettl.isText()) {
        const QString text = offlinettl.text();
        const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
        // Only the digits 0 to 9 pass, so "-5", "1.5" and " 60" all give the default.
        if (text.isEmpty() || !std::ranges::all_of(text, isDigit))
            return dbttl;
        bool fits = false;
        const qint64 seconds = text.toLongLong(&fits);
        // "3600" gives 3600 and "0" the default; a text of twenty nines does not fit and gives the
        // longest lifetime.
        return !fits ? longest : seconds > 0 ? seconds : dbttl;
    }
    const double seconds = offlinettl.isNumber() ? offlinettl.number() : 0;
    if (!std::isfinite(seconds) || seconds <= 0 || std::trunc(seconds) != seconds)
        return dbttl;
    // As a double, `longest` rounds up to 2^63, which no longer fits a qint64, so the comparison
    // must be strict.
    return seconds < double(longest) ? qint64(seconds) : longest;
}

LocalId DatabaseLifetimes::setLifetime(const QString& dbName, const Value& offlinettl)
{
    const qint64 ttl = lifetimeOf(offlinettl);
    // An existing row is left alone, which keeps its `last_sync_date`; the update below then
    // changes the lifetime only if it differs.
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

void DatabaseLifetimes::startAnew(const QStringList& dbNames)
{
    for (const QString& dbName : dbNames)
        _db.query({"INSERT OR IGNORE INTO db_ttl (db_name, last_sync_date, ttl) VALUES (?, ?, ?)",
                   {dbName, qint64(now()), dbttl}},
                  coreDatabase);
}

bool DatabaseLifetimes::removeExpired()
{
    // A NULL date fails the first comparison, which spares databases that were never synced. One
    // synced at 1000000 with a lifetime of 259200 goes once the time is past 1259200.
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
