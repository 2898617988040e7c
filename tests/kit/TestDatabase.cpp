/*
 * Gives a test a real user database to work on. The constructor opens the storage, fills in a
 * signed-in identity, prepares the keys, connects and creates the base tables, in that order.
 * After that, `addObject` makes an object's table and definitions, `insert` saves records in a
 * transaction, and `run` carries plain statements for the other helpers. The asynchronous database
 * calls are waited for, so a helper returns only once its work has been answered.
 */
#include "kit/TestDatabase.h"

#include "support/Json.h"

namespace qv {

namespace {

constexpr const char* baseTables[] = {
    "CREATE TABLE object_list (id INTEGER PRIMARY KEY, qv_id INTEGER UNIQUE, database_name TEXT, "
    "database_table TEXT, singular TEXT, label TEXT, model TEXT)",
    "CREATE TABLE modified_records (id INTEGER PRIMARY KEY, rec_id INTEGER, object TEXT, record TEXT)",
    "CREATE TABLE recent_items (id INTEGER PRIMARY KEY, object TEXT, record_id INTEGER)",
    "CREATE TABLE object_permissions (id INTEGER PRIMARY KEY, qv_id INTEGER UNIQUE, status NUMERIC, "
    "object TEXT, object_id INTEGER, users_id INTEGER)",
};

Sql createTable(const QString& table, const Value& fields)
{
    Sql sql =
        "CREATE TABLE " + Sql::name(table) + " (id INTEGER PRIMARY KEY, qv_id INTEGER UNIQUE, status NUMERIC";
    // `id`, `qv_id` and `status` are already in the statement. They are skipped here because
    // SQLite refuses a table with the same column twice.
    for (const auto& [name, definition] : fields.members()) {
        // "int(11)" and "tinyint(1)" both contain "int(" and become INTEGER. Only exactly "double"
        // or "float" becomes REAL, so "double(10,2)" ends up as TEXT, as does a field without a
        // `dbtype`.
        const QString dbtype = definition["dbtype"].text();
        const bool isReal = dbtype == u"double" || dbtype == u"float";
        if (name != u"id" && name != u"qv_id" && name != u"status")
            sql += ", " + Sql::name(name)
                   + (dbtype.contains("int(") ? " INTEGER"
                      : isReal                ? " REAL"
                                              : " TEXT");
    }
    return sql + ")";
}

} // namespace

TestDatabase::TestDatabase()
    : storage(Storage::open(folder.filePath("data"), folder.filePath("config")).data),
      db(storage, identity, log)
{
    identity.globals.email = "pat@example.com";
    identity.udb = "QuorVaneOffline-patexamplecom";
    identity.profile = Profile(Value::record({{"id", userId},
                                              {"email", identity.globals.email},
                                              {"first_name", "Pat"},
                                              {"last_name", "Lane"},
                                              {"levels_id", userLevel}}));
    EXPECT_TRUE(succeeded(db.prepareKeys()));
    EXPECT_TRUE(succeeded(await([&](auto done) { db.connecta(identity.udb, true, done); })));
    for (const char* statement : baseTables)
        run(statement);
}

void TestDatabase::addObject(const QString& table, const Value& fields)
{
    const Value definitions = Value::record({{"fields", fields},
                                             {"groups", Value::list({"Record Details"})},
                                             {"fieldOrder", Value::listOf(fields.keys())}});
    run(createTable(table, fields));
    // The count is taken before the new row is in, so the first object gets 1001 + 0 = 1001 and
    // the second 1002. The singular only loses a final "s": "contacts" gives "contact".
    run({"INSERT INTO object_list (qv_id, database_name, database_table, singular, label, model) "
         "VALUES (1001 + (SELECT COUNT(*) FROM object_list), 'account', ?, ?, ?, ?)",
         {table, table.endsWith(u's') ? table.chopped(1) : table, table, toEscapedJson(definitions)}});
    EXPECT_TRUE(succeeded(await([&](auto done) { db.loadModels(false, done); })));
}

// All records go into one transaction, a single record being treated as a list of one. An empty
// list gives 0.
LocalId TestDatabase::insert(const QString& table, const Value& records)
{
    const auto job = [table, all = records.isList() ? records.items() : Rows{records}](Transaction& tx) {
        LocalId last = 0;
        for (const Value& record : all)
            last = tx.save(table, record)["id"].integer();
        return last;
    };
    const auto response = await<LocalId>([&](auto done) { db.transact(job, done); });
    EXPECT_TRUE(succeeded(response));
    return response.data;
}

QueryResult TestDatabase::run(const Sql& sql)
{
    const auto response = await<QueryResult>([&](auto done) { db.aquery(sql, done); });
    // A failure marks the test as failed but doesn't stop it, so the caller goes on with whatever
    // data the failed response holds.
    EXPECT_TRUE(succeeded(response)) << sql.text();
    return response.data;
}

// Gives an empty list when there are no rows.
Value TestDatabase::column(const Sql& sql)
{
    Value values = Value::list();
    for (const Value& row : run(sql).rows)
        values.append(row.members().front().second);
    return values;
}

// Doesn't check the answer itself, so a test can also expect a failure.
Response TestDatabase::reconnect()
{
    return await([&](auto done) { db.connecta(identity.udb, false, done); });
}

} // namespace qv
