/*
 * Checks how table definitions received from the service reshape the client's tables during a
 * sync. A test alters the service's fields or replaces the "models" reply, runs sync(true), and
 * then looks at column types, rows and the stored schema. Covered are added columns, rebuilds
 * after a change of type, steps that fail midway, names that clash with the client's own tables,
 * and the choice of which definitions to ask for. Rows, unsent edits and row ids have to outlive
 * each reshaping.
 */
#include "sync/SyncFixture.h"

namespace qv {
namespace {

struct ModelStage : SyncFixture {
    QString typeOf(const QString& table, const QString& name)
    {
        // The type comes from the client's loaded models, not from the database file. An absent
        // column gives "missing", which makes a failed comparison readable.
        const Column* column = client.core().db.models()[table].column(name);
        return column ? column->dataType : "missing";
    }
    // The joined SQL of all tables, indexes and triggers; two equal results mean that no
    // definition changed.
    QString schema() { return client.scalar("SELECT group_concat(sql) FROM sqlite_master").text(); }
};

TEST_F(ModelStage, NewFieldsBecomeColumnsOfTheirType)
{
    // Precision decides the outcome: a plain double becomes REAL, while double(10,2) becomes TEXT,
    // as decimals do.
    const std::pair<const char*, const char*> types[] = {
        {"tinyint(1)", "INTEGER"}, {"bigint(20)", "INTEGER"}, {"double", "REAL"},
        {"float", "REAL"},         {"double(10,2)", "TEXT"},  {"decimal(10,2)", "TEXT"}};
    // Field names such as "as double(10,2)" contain spaces, brackets and a comma, so the columns
    // work only if names are quoted.
    for (const auto& [dbtype, type] : types)
        service.defineField("contacts", {.name = std::string("as ") + dbtype, .dbtype = dbtype});
    // Both ids are compared after the sync, to show that the object's row keeps its identity when
    // its definition changes.
    const Value object =
        client.scalar("SELECT id || '/' || qv_id FROM object_list WHERE database_table = 'contacts'");
    sync(true);

    for (const auto& [dbtype, type] : types)
        EXPECT_EQ(typeOf("contacts", QString("as ") + dbtype), type) << dbtype;
    EXPECT_EQ(client.scalar("SELECT id || '/' || qv_id FROM object_list WHERE database_table = 'contacts'"),
              object);
    // This table gets its typed columns without being listed as an object.
    EXPECT_EQ(countRows("object_list WHERE database_table = 'object_permissions'"), 0);
    EXPECT_EQ(typeOf("object_permissions", "object_id"), "INTEGER");
    EXPECT_EQ(popups.notices, QStringList{"Sync finished."});
}

TEST_F(ModelStage, AChangedTypeRebuildsTheTableAndLosesNothing)
{
    // This record takes the highest id and is then deleted, so no remaining row shows that the id
    // was ever used.
    const LocalId highest = insert("events_attendees", {{"comments", "Short-lived"}});
    commit();
    service.remove("events_attendees", serverId("events_attendees", highest));
    sync();
    client.query("DELETE FROM events_attendees WHERE id = 1");
    // Gives accepted a text that is not a plain number, and status differing values: 1 for odd
    // ids, 0 for even ones.
    client.query("UPDATE events_attendees SET accepted = '12 or so', status = id % 2");
    // An index made outside the definitions, which the rebuild has to put back.
    client.query("CREATE INDEX by_event ON events_attendees (events_id)");
    const Sql kept = "SELECT id, qv_id, status, events_id, comments FROM events_attendees";
    const Rows before = client.query(kept);

    replaceReply("models", R"j({"events_attendees": {"fields": {
        "accepted": {"dbtype": "int(11)"}, "rank": {"dbtype": "int(3)"}, "score": {"dbtype": "double"}}}})j");
    sync(true);

    EXPECT_EQ(client.query(kept), before);
    // The text "12 or so" turns into 12 in the integer column. Of the new columns, the integer one
    // starts at 0 and the double as an empty text.
    EXPECT_EQ(client.query("SELECT DISTINCT accepted, rank, score FROM events_attendees"),
              Rows{json(R"({"accepted": 12, "rank": 0, "score": ""})")});
    EXPECT_THAT(schema(), Says("by_event"));
    // A plain insert shows which id the rebuilt table hands out next. It must lie above the
    // deleted record's id, or a new record would take over the old one's identity.
    client.query("INSERT INTO events_attendees (status) VALUES (1)");
    EXPECT_GT(client.scalar("SELECT rec_id FROM modified_records").integer(), highest);
}

TEST_F(ModelStage, AChangeOfShapeIsNotTakenForAnEdit)
{
    // The text "007" reads as 7 once zip is an integer. With an edit of the title pending, that
    // difference must not count as a local change, or the service's new zip of 8 could seem to
    // conflict with it.
    service.update("contacts", alice, {{"zip", "007"}});
    sync();
    update("contacts", localId("contacts", alice), {{"title", "Mine"}});
    service.defineField("contacts", {.name = "zip", .dbtype = "int(5)"});
    service.defineField("contacts", {.name = "nickname"});
    service.update("contacts", alice, {{"zip", "8"}, {"nickname", "Theirs"}});
    sync(true);

    EXPECT_EQ(remote("contacts", alice, "title"), "Mine");
    EXPECT_EQ(remote("contacts", alice, "nickname"), "Theirs");
    EXPECT_EQ(local("contacts", localId("contacts", alice), "zip"), 8);
    EXPECT_TRUE(popups.alerts.isEmpty());
}

// Each case breaks the stage at a different point, and each must leave the schema and the stored
// date untouched.
TEST_F(ModelStage, AFailedStepAbortsAndLeavesTablesAndDateAsTheyWere)
{
    struct Case {
        const char* obstacle;
        const char* definitions;
        const char* cleanUp;
    };
    const Case cases[] = {
        {"CREATE TRIGGER no BEFORE UPDATE OF model ON object_list BEGIN SELECT RAISE(FAIL, 'no'); END",
         R"j({"contacts": {"fields": {"zip": {"dbtype": "int(5)"}}}})j", "DROP TRIGGER no"},
        {"SELECT 1", R"({"contacts": {"fields": {"fine": {}, "ci\u0000ty": {}}}})", "SELECT 1"},
        {"SELECT 1", R"("text")", "SELECT 1"},
    };
    const QString date = storedDate("last_model_sync_date");
    for (const auto& [obstacle, definitions, cleanUp] : cases) {
        SCOPED_TRACE(definitions);
        client.query(obstacle);
        // Read after the obstacle is in place, because the trigger is itself part of the schema.
        const QString before = schema();
        popups.forget();
        replaceReply("models", definitions);
        sync(true);

        expectAborted();
        EXPECT_EQ(schema(), before);
        EXPECT_EQ(storedDate("last_model_sync_date"), date);
        client.query(cleanUp);
    }
    // An aborted sync must not go on to fetch user data.
    EXPECT_TRUE(backend.requests("getUserData").empty());
    EXPECT_THAT(issues().value(0), Says("SyncModel"));
}

// SQLite ignores case in table names, so "Owner_Info" would reach the client's owner_info. The
// others try a dotted name, a null character inside the name, and a definition that no object
// lists.
TEST_F(ModelStage, ObjectsNamedLikeTheClientsTablesAreIgnored)
{
    const QString before = schema();
    alterReply("getObjects", [](Value& reply) {
        reply.set("rows", json(R"([{"id": 91, "database_name": "account", "database_table": "Owner_Info"},
                                   {"id": 93, "database_name": "account", "database_table": "owner\u0000_info"},
                                   {"id": 92, "database_name": "x", "database_table": "modified_records"},
                                   {"id": 94, "database_name": "account", "database_table": "merged_records"},
                                   {"id": 95, "database_name": "account", "database_table": "Set_Back_Records"}])"));
    });
    replaceReply("models", R"j({"Owner_Info": {"fields": {"email": {"dbtype": "int(1)"}}},
        "x.modified_records": {"fields": {"record": {"dbtype": "int(1)"}}},
        "merged_records": {"fields": {"into_id": {"dbtype": "varchar(9)"}}},
        "Set_Back_Records": {"fields": {"record": {"dbtype": "int(1)"}}},
        "owner\u0000_info": {"fields": {"email": {"dbtype": "int(1)"}}}, "unlisted": {"fields": {"a": {}}}})j");
    sync(true);

    EXPECT_EQ(schema(), before);
    // The objects offered above have ids 91 to 95, so none of them may have been stored.
    EXPECT_EQ(countRows("object_list WHERE qv_id > 90"), 0);
}

TEST_F(ModelStage, DefinitionsAreAskedForWhenChangedOldOrAbsent)
{
    const auto askedFor = [&] {
        // Clearing first makes the request at position 0 the one from this sync.
        service.clearRequests();
        sync(true);
        return backend.requests("models").at(0)["objects"].texts().contains("contacts");
    };
    const auto setModified = [&](const char* date) {
        alterReply("getObjects", [date](Value& reply) {
            Value object = json(R"({"id": 3, "database_name": "account", "database_table": "contacts"})");
            reply.set("rows", Value::list({object.set("last_modified_on", date)}))
                .set("_date", "2025-06-18 08:50:00");
        });
    };
    // The reply's own date stays at 08:50:00. A change at 09:00:03 is asked for, one at 08:45:00
    // is not, yet one at 07:45:00 is again, so the choice is more than a test for a later date.
    setModified("2025-06-18 09:00:03");
    EXPECT_TRUE(askedFor());
    setModified("2025-06-18 08:45:00");
    EXPECT_FALSE(askedFor());
    setModified("2025-06-18 07:45:00");
    EXPECT_TRUE(askedFor());
    // The same date was passed over before, so the missing definition alone must cause the
    // request.
    client.query("UPDATE object_list SET model = NULL");
    setModified("2025-06-18 08:45:00");
    EXPECT_TRUE(askedFor());
}

} // namespace
} // namespace qv
