#include "app/install/CoreTables.h"

#include "database/Dbhandler.h"

namespace qv {
namespace {

constexpr const char* coreTables[] = {
    "CREATE TABLE IF NOT EXISTS pns (email TEXT UNIQUE, pin TEXT, pass TEXT, last_used TEXT)",
    "CREATE TABLE IF NOT EXISTS installationId (installationId TEXT, deviceId INTEGER NULL DEFAULT 0,"
    " needs_set INTEGER DEFAULT 1)",
    "CREATE TABLE IF NOT EXISTS appLog (id INTEGER PRIMARY KEY, version TEXT NOT NULL, entry TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS failed_logins (id INTEGER PRIMARY KEY, email TEXT UNIQUE, fail_time TEXT,"
    " failed_attempts INTEGER, is_locked INTEGER)",
    "CREATE TABLE IF NOT EXISTS db_ttl (id INTEGER PRIMARY KEY, db_name TEXT UNIQUE, last_sync_date INTEGER,"
    " ttl INTEGER)",
};

Response removeUserDatabases(Dbhandler& db)
{
    const auto names = db.databaseNames();
    for (const QString& name : names.data) {
        if (const Response removed = db.removeDatabase(name); removed.error)
            return Responses::error("Unable to delete file: " + removed.msg);
    }
    return names;
}

} // namespace

Response openCoreDatabase(Dbhandler& db)
{
    if (!db.databaseExists(coreDatabase)) {
        if (Response removed = removeUserDatabases(db); removed.error)
            return removed;
    }
    if (Response opened = db.connect(coreDatabase, true); opened.error)
        return opened;
    for (const char* table : coreTables)
        db.query(table, coreDatabase);
    return Responses::success();
}

} // namespace qv
