/*
 * Brings up the shared database in a fixed order: keys, connection, tables, then the lifetimes of
 * user databases. Each stage can end the opening with its error. Two losses are repaired on the
 * way, lost keys and an unreadable shared database, and each leaves its sentence in `notice`,
 * which becomes the answer.
 */
#include "app/install/CoreTables.h"

#include "app/install/DatabaseLifetimes.h"
#include "database/Dbhandler.h"

namespace qv {
namespace {

// These run at every opening, and `IF NOT EXISTS` makes that harmless. It also means that a column
// added here does not reach a table that already exists.
constexpr const char* coreTables[] = {
    "CREATE TABLE IF NOT EXISTS pns (email TEXT UNIQUE, pin TEXT, pass TEXT, last_used TEXT)",
    "CREATE TABLE IF NOT EXISTS installationId (installationId TEXT, deviceId INTEGER NULL DEFAULT 0,"
    " needs_set INTEGER DEFAULT 1)",
    "CREATE TABLE IF NOT EXISTS appLog (id INTEGER PRIMARY KEY, version TEXT NOT NULL, entry TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS failed_logins (id INTEGER PRIMARY KEY, email TEXT UNIQUE, fail_time TEXT,"
    " failed_attempts INTEGER, is_locked INTEGER)",
    "CREATE TABLE IF NOT EXISTS db_ttl (id INTEGER PRIMARY KEY, db_name TEXT UNIQUE, last_sync_date INTEGER,"
    " ttl INTEGER)",
    "CREATE TABLE IF NOT EXISTS db_owners (db_name TEXT PRIMARY KEY, email TEXT UNIQUE)",
};

constexpr char keysLost[] =
    "The keys to the data on this device were lost, so that data has been set aside and "
    "you will need to sign in online to download it again.";
constexpr char coreUnreadable[] =
    "The sign-in data on this device could not be read, so it has been set aside "
    "and you will need to sign in with your e-mail address and password.";

Response setAside(Dbhandler& db, const QString& dbName)
{
    const Response aside = db.setAsideDatabase(dbName);
    return aside.error ? Responses::error("Unable to set aside file: " + aside.msg) : aside;
}

/// No database made with the keys that were lost can be opened again.
ResponseOf<bool> setAsideEveryDatabase(Dbhandler& db)
{
    // The names include the shared database, so it is set aside along with the users' and is made
    // anew by the connection that follows.
    const auto names = db.databaseNames();
    if (names.error)
        return names.outcome();
    for (const QString& name : names.data) {
        if (const Response aside = setAside(db, name); aside.error)
            return aside.outcome();
    }
    // False on a first start, when the keys are new but there is no data to lose; the user is then
    // told nothing.
    return Responses::of(!names.data.isEmpty());
}

} // namespace

ResponseOf<QString> openCoreDatabase(Dbhandler& db)
{
    const ResponseOf<bool> newKeys = db.prepareKeys();
    if (newKeys.error)
        return newKeys.outcome();
    QString notice;
    if (newKeys.data) {
        const ResponseOf<bool> setAsideAny = setAsideEveryDatabase(db);
        if (setAsideAny.error)
            return setAsideAny.outcome();
        notice = setAsideAny.data ? keysLost : "";
    }

    ResponseOf<Opened> opened = db.connect(coreDatabase, true);
    // Only an unreadable file is set aside. After any other failure the file stays in place and
    // the error is returned, since its data may still be readable later.
    if (opened.error && opened.kind == FailureKind::Unreadable) {
        if (const Response aside = setAside(db, coreDatabase); aside.error)
            return aside.outcome();
        notice = coreUnreadable;
        // Tried once more, now that the unreadable file is out of the way; a second failure is
        // final.
        opened = db.connect(coreDatabase, true);
    }
    if (opened.error)
        return opened.outcome();
    for (const char* table : coreTables)
        db.query(table, coreDatabase);

    // A new shared database has an empty `db_ttl`, and without a row there a user database would
    // never expire. The shared one is taken off the list, because it must not expire itself.
    if (opened.data.created) {
        QStringList userDatabases = db.databaseNames().data;
        userDatabases.removeAll(coreDatabase);
        DatabaseLifetimes(db).startAnew(userDatabases);
    }
    return Responses::of(notice);
}

} // namespace qv
