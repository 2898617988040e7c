/*
 * Checks how table models are built, from decoding loosely typed JSON to loading them out of a
 * live database. The first tests decode definitions directly and need no database. The later ones
 * add objects, change the tables or the object list, call loadModels and compare what db.models()
 * then holds, so each change must come before the load meant to see it.
 */
#include "kit/TestDatabase.h"
#include "support/Texts.h"

namespace qv {
namespace {

using testing::ElementsAre;

TEST(FieldDefinitionTest, ReadsChoicesFromTheColumnType)
{
    // A doubled quote stands for one, so 'a'',''b' is the single choice a','b, and brackets inside
    // quotes do not end the list. A type that is cut off keeps what was read.
    const std::pair<const char*, QStringList> cases[] = {
        {"enum('A','It''s','C (old)')", {"A", "It's", "C (old)"}},
        {"set('One')", {"One"}},
        {"enum('','a'',''b','''')", {"", "a','b", "'"}},
        {"varchar(20)", {}},
        {"enum('cut", {"cut"}},
    };
    for (const auto& [dbtype, choices] : cases)
        EXPECT_EQ(FieldDefinition::decode("f", Value::record({{"dbtype", dbtype}, {"options", 1}})).options,
                  choices);
    // Without "options" in the definition the column's choices are ignored.
    EXPECT_TRUE(FieldDefinition::decode("f", Value::record({{"dbtype", "enum('A')"}})).options.isEmpty());
}

TEST(FieldDefinitionTest, IsViewableByTypeAndLevel)
{
    // A field's level must not exceed the viewer's, here 3, and may be given as text. A hidden,
    // "None" or missing type is not viewable at any level.
    const std::pair<const char*, bool> cases[] = {
        {R"({"type": "text"})", true},    {R"({"type": "View", "level": 3})", true},
        {R"({"type": "Hidden"})", false}, {R"({"type": "text", "level": "5"})", false},
        {R"({"type": "None"})", false},   {R"({"label": "No type"})", false},
    };
    for (const auto& [definition, viewable] : cases)
        EXPECT_EQ(FieldDefinition::decode("f", json(definition)).isViewable(3), viewable) << definition;
}

TEST(FieldDefinitionTest, MakesSenseOfAnyValue)
{
    for (const char* text : {"null", "[1]", R"("x")", R"({"fields": []})", R"({"fields": 5, "groups": {}})"})
        EXPECT_TRUE(QVModel::decode(json(text)).isEmpty()) << text;

    const QVModel model =
        QVModel::decode(json(R"({"fieldOrder": {"0": "b", "2": "a", "3": "b", "4": []}, "fields": {
        "a": 7,
        "b": {"label": null, "display": "B", "required": 1, "level": 1e300, "maxlength": -4, "rel": [], "group": {}},
        "c": {"rel": {"table": "crm.users", "fields": "name"}}}})"));
    // The repeated "b" and the entry that is no name drop out. Field "c" is missing from the order
    // but still counts among the fields.
    EXPECT_THAT(model.fieldOrder, ElementsAre("b", "a"));
    ASSERT_EQ(model.fields.size(), 3);
    const FieldDefinition& b = *model.field("b");
    EXPECT_EQ(b.label, "B");
    EXPECT_EQ(b.group, "Record Details");
    // An empty relation counts as none, a negative length becomes 0, and a level too large for an
    // integer must not wrap round to one that opens the field.
    EXPECT_TRUE(b.required && !b.rel && b.maxlength == 0 && b.level > 0);
    const Relation& rel = model.field("c")->rel.value();
    EXPECT_THAT(QStringList({rel.table, rel.on}) + rel.fields, ElementsAre("users", "qv_id", "name"));
}

TEST(TableNamesTest, QualifiesOnlyTablesOutsideTheAccount)
{
    // The qualifier is dropped for crm.users but kept for crm.offices, so the database name alone
    // does not decide.
    const std::array<const char*, 3> cases[] = {
        {"account", "contacts", "contacts"}, {"crm", "users", "users"}, {"crm", "offices", "crm.offices"}};
    for (const auto& [database, table, qualified] : cases) {
        EXPECT_EQ(getTableString(Value::record({{"database_name", database}, {"database_table", table}})),
                  qualified);
        EXPECT_EQ(getTableName(qualified), table);
    }
}

struct ModelsTest : testing::Test, TestDatabase {
    Response load(bool force, const QStringList& only = {})
    {
        return await([&](auto done) { db.loadModels(force, done, only); });
    }
};

TEST_F(ModelsTest, JoinsColumnsWithTheObjectList)
{
    addObject("broken", R"({"name": {}})");
    addObject("events", R"({"users_id": {"type": "select"}, "next_action_step": {"label": "Next"}})");
    // Thousands of unclosed brackets cannot be decoded. The model ends up empty, but the table
    // keeps the columns read from the database.
    run({"UPDATE object_list SET model = ? WHERE database_table = 'broken'",
         {escapeStr(QString(9000, u'['))}});
    ASSERT_TRUE(succeeded(load(true)));

    const TableModels& models = db.models();
    EXPECT_TRUE(models["broken"].qvmodel.isEmpty());
    EXPECT_EQ(models["broken"].column("name")->dataType, "TEXT");
    EXPECT_EQ(models["events"].id, 1002);
    // For this field the label stored in the object list, "Next", does not win.
    EXPECT_EQ(models.field("events", "next_action_step")->label, "Call/Visit Notes");
    EXPECT_FALSE(db.fieldIsViewable("events", "users_id"));
    // A known table without a label gives an empty text, whereas an unknown one falls back to
    // "Record" and a plural made from its name.
    EXPECT_THAT(
        QStringList({models.getLabel("events"), models.getLabelPlural("events", true),
                     models.getLabel("recent_items"), models.getLabel("cat"), models.getLabelPlural("cat")}),
        ElementsAre("Event", "events", "", "Record", "cats"));
}

TEST_F(ModelsTest, ReloadsOnlyWhatIsAskedAndLeavesSnapshotsAlone)
{
    addObject("contacts", "{}");
    addObject("gone", "{}");
    // A copy taken now must keep showing the old columns, whatever is loaded later.
    const TableModels before = db.models();
    run("ALTER TABLE contacts ADD COLUMN name TEXT");
    run("DROP TABLE gone");

    // Without force, a model already held is not read again, so the new column stays unseen until
    // the table is named.
    load(false);
    EXPECT_FALSE(db.models()["contacts"].column("name"));
    load(false, {"crm.contacts"});
    EXPECT_TRUE(db.models()["contacts"].column("name"));
    EXPECT_FALSE(before["contacts"].column("name"));
    load(true);
    EXPECT_FALSE(db.models().contains("gone"));

    // Once removed, a model is loaded again when asked for by name.
    db.removeModel("contacts");
    EXPECT_EQ(await<TableModel>([&](auto done) { db.model("contacts", done); }).data.singular, "contact");
    EXPECT_EQ(load(false, {"gone"}).msg, "Could not load model");
    db.disconnect(identity.udb);
    // A closed database answers as aborted, not with the load error above.
    EXPECT_TRUE(load(true).aborted);
}

} // namespace
} // namespace qv
