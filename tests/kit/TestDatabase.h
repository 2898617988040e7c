#pragma once

#include "database/Dbhandler.h"
#include "kit/Recorded.h"
#include "kit/Wait.h"
#include "platform/Storage.h"
#include "support/Identity.h"
#include "support/Log.h"

#include <QTemporaryDir>

namespace qv {

struct RecordingLog : Log {
    Recorded<Value::Items> entries;

    void logEntry(const Value& entry) override { entries.push_back(entry); }
};

/// A signed-in user's real, encrypted database in a temporary folder. It starts with `object_list`,
/// `modified_records`, `recent_items` and `object_permissions`. A helper whose statement fails, fails the
/// test.
///
///     TestDatabase data;
///     data.addObject("contacts", R"({"last_name": {"type": "text"}, "visits": {"dbtype": "int(11)"}})");
///     const LocalId id = data.insert("contacts", R"({"last_name": "Ash"})");
class TestDatabase {
public:
    static constexpr ServerId userId = 101;
    static constexpr int userLevel = 3;

    TestDatabase();

    /// Makes the object's table (`id`, `qv_id`, `status` and a column per field), stores its definitions and
    /// loads them. `fields` maps field names to definitions. The object's server id is 1000 plus its local
    /// one.
    void addObject(const QString& table, const Value& fields);
    void addObject(const QString& table, const char* fieldsJson) { addObject(table, json(fieldsJson)); }

    /// Saves a record, or each of a list of them, and gives the last local id.
    LocalId insert(const QString& table, const Value& records);
    LocalId insert(const QString& table, const char* recordsJson) { return insert(table, json(recordsJson)); }

    /// Runs a statement and waits for it.
    QueryResult run(const Sql& sql);
    /// The rows as a list, to compare with `json(...)`.
    Value rows(const Sql& sql) { return Value::list(run(sql).rows); }
    /// The first column of every row, as a list.
    Value column(const Sql& sql);
    /// The first column of the first row.
    Value scalar(const Sql& sql) { return column(sql).at(0); }

    /// Opens the user's database again after a `disconnect`.
    Response reconnect();

    QTemporaryDir folder;
    Storage storage;
    Identity identity;
    RecordingLog log;
    Dbhandler db;
};

} // namespace qv
