#include "app/signin/UserTables.h"

#include "app/session/RecentList.h"
#include "app/signin/SignInTexts.h"
#include "database/Transaction.h"
#include "support/Json.h"

namespace qv {
namespace {

constexpr const char* baseTables[] = {
    "CREATE TABLE IF NOT EXISTS owner_info (id INTEGER PRIMARY KEY, qv_id INTEGER UNIQUE, email TEXT,"
    " password TEXT, last_sync_date TEXT, last_model_sync_date TEXT, profile TEXT)",
    "CREATE TABLE IF NOT EXISTS object_list (id INTEGER PRIMARY KEY, qv_id INTEGER UNIQUE, database_name "
    "TEXT,"
    " database_table TEXT, name TEXT, singular TEXT, label TEXT, core_object TEXT, can_edit NUMERIC,"
    " create_link NUMERIC, levels_id NUMERIC, last_updated_on NUMERIC, model TEXT)",
    "CREATE TABLE IF NOT EXISTS list_views (id INTEGER PRIMARY KEY AUTOINCREMENT, qv_id INTEGER UNIQUE,"
    " users_id INTEGER, is_core NUMERIC, is_default NUMERIC, name TEXT, object INTEGER, config TEXT)",
    "CREATE TABLE IF NOT EXISTS list_views_default (id INTEGER PRIMARY KEY AUTOINCREMENT, qv_id INTEGER "
    "UNIQUE,"
    " status NUMERIC, users_id INTEGER, list_views_id INTEGER, object_list_id INTEGER)",
    "CREATE TABLE IF NOT EXISTS modified_records (id INTEGER PRIMARY KEY, rec_id INTEGER, object TEXT,"
    " record TEXT)",
    "CREATE TABLE IF NOT EXISTS recent_items (id INTEGER PRIMARY KEY, object TEXT, record_id INTEGER)",
};

Value readOwner(Transaction& tx)
{
    return tx.tableNames().contains(u"owner_info") ? tx.row("SELECT * FROM owner_info LIMIT 1") : Value();
}

void clearDB(Transaction& tx)
{
    for (const QString& table : tx.tableNames())
        tx.query("DROP TABLE " + Sql::name(table));
}

void insertOwner(Transaction& tx, const Credentials& user, const Profile& profile)
{
    tx.query({"INSERT INTO owner_info (qv_id, email, password, last_sync_date, last_model_sync_date, profile)"
              " VALUES (?, ?, ?, ?, '', ?)",
              {profile.id(), user.email, user.password2, profile["last_sync_date"].text(),
               toEscapedJson(profile.record())}});
}

} // namespace

UserTables prepareUserTables(Transaction& tx, const Credentials& user, const Profile& profile, bool reset)
{
    const Value owner = readOwner(tx);
    if (owner.exists() && owner["qv_id"].integer() != profile.id())
        tx.fail(databaseRefused);

    const bool create = reset || !owner.exists();
    if (create)
        clearDB(tx);
    for (const char* table : baseTables)
        tx.query(table);
    if (create)
        insertOwner(tx, user, profile);
    // Left by earlier versions.
    tx.query("DROP TRIGGER IF EXISTS eventAddLogger");

    const Sql recent("SELECT * FROM recent_items ORDER BY id DESC LIMIT ?", {RecentList::recentItemsLimit});
    return {readOwner(tx), tx.rows(recent), create};
}

} // namespace qv
