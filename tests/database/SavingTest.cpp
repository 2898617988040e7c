/*
 * Checks how loosely typed values become numbers and how records are written, one at a time by
 * `save` and in bulk by `upsert`. Both fill `db.saveIds`, which leads from a table and a `qv_id`
 * to the local id of the row. The clock is fixed, because saves stamp their rows with the server's
 * time, here an hour behind the device. The tests then read the table directly to see what was
 * stored.
 */
#include "database/DbValues.h"
#include "kit/ManualClock.h"
#include "kit/TestDatabase.h"

namespace qv {
namespace {

TEST(DbValuesTest, ReadsNumbersWithoutCorruptingThem)
{
    // Commas are dropped, fractions are cut towards zero (-2.75 gives -2) and a second point ends
    // the number. 9007199254740993 is one more than 2 to the 53rd, so it must be read as an
    // integer without passing through a double, which cannot hold it. A value beyond the range of
    // qint64 becomes its maximum.
    const std::tuple<Value, qint64, double> cases[] = {
        {"1,000.50", 1000, 1000.5},
        {-3, -3, -3},
        {"-2.75", -2, -2.75},
        {1.5, 1, 1.5},
        {".5", 0, 0.5},
        {"1.2.3", 1, 1.2},
        {"007", 7, 7},
        {"9007199254740993", 9007199254740993, 9007199254740992.0},
        {1e30, std::numeric_limits<qint64>::max(), 1e30},
    };
    for (const auto& [value, whole, real] : cases) {
        EXPECT_EQ(getNumber(value), whole) << value.text();
        EXPECT_EQ(getFloat(value), real) << value.text();
    }
    // A text with any other character counts as 0 as a whole: "12a" is not 12, and "1e3" is not
    // 1000.
    for (const Value& value : Value::Items{"", ".", "-", "12a", "1e3", "5-", nullptr, {}, json("[1]")}) {
        EXPECT_EQ(getNumber(value), 0) << value.text();
        EXPECT_EQ(getFloat(value), 0) << value.text();
    }
}

struct SavingTest : testing::Test, TestDatabase {
    SavingTest()
    {
        // The column with a backtick, a space and a hyphen in its name works only if names are
        // quoted and their backticks escaped.
        addObject("contacts", R"json({"name": {}, "odd `name-": {}, "born": {"type": "date"},
            "visits": {"dbtype": "int(11)"}, "rate": {"dbtype": "double"}, "added_date": {}, "last_modified_on": {}})json");
    }

    Response save(const Value& record, const QString& table = "contacts")
    {
        return await([&](auto done) { db.save(table, record, done); });
    }
    Response upsert(Rows rows)
    {
        return await([&](auto done) { db.upsert(std::move(rows), "contacts", done); });
    }
    // Rows as the server would send them: an empty local id, consecutive `qv_id`s from `first`,
    // and a name with an apostrophe.
    static Rows serverRows(int first, int count)
    {
        Rows rows;
        for (int id = first; id < first + count; ++id)
            rows.push_back(
                Value::record({{"id", ""}, {"qv_id", id}, {"name", QString("O'Neil %1").arg(id)}}));
        return rows;
    }

    ManualClock clock{"2025-06-18 10:00:00"};
};

TEST_F(SavingTest, StoresEachValueInItsColumnsForm)
{
    // Each value is converted for its column: null becomes an empty text, an object becomes
    // percent-encoded JSON, an empty date becomes the zero date and "-1,200.9" becomes -1200.
    // `isNew` is no column and is left out.
    const Response saved = save(json(R"({"qv_id": "55", "name": null, "odd `name-": {"a": 1}, "born": "",
                                         "visits": "-1,200.9", "rate": "2.5", "isNew": true})"));
    EXPECT_EQ(saved.data["id"], 1);
    EXPECT_EQ(saved.data["status"], 1);
    EXPECT_EQ(db.saveIds["contacts"][55], 1);
    EXPECT_EQ(rows("SELECT * FROM contacts"), json(R"([{"id": 1, "qv_id": 55, "status": 1, "name": "",
        "odd `name-": "%7B%22a%22%3A1%7D", "born": "0000-00-00", "visits": -1200, "rate": 2.5,
        "added_date": "2025-06-18 09:00:00", "last_modified_on": "2025-06-18 09:00:00"}])"))
        << "stamped on the server's clock, an hour behind the device's";
}

TEST_F(SavingTest, AnUpdateKeepsWhatItDoesNotKnow)
{
    // A `qv_id` of 0 or an empty one is stored as null. The column is unique, and SQLite lets a
    // unique column hold many nulls but only a single 0.
    save(json(R"({"qv_id": 0, "name": "Ash", "visits": 2})"));
    save(json(R"({"qv_id": "", "name": "Birch"})"));
    EXPECT_EQ(column("SELECT qv_id FROM contacts"), json("[null, null]"));

    run("UPDATE contacts SET qv_id = 70 WHERE id = 1");
    clock.setTime("2025-06-19 08:00:00");
    // The null `qv_id` must not wipe the stored 70, and `visits`, which the record does not
    // mention, stays 2. Only the date of modification moves on.
    EXPECT_TRUE(succeeded(save(json(R"({"id": "1", "qv_id": null, "name": "Alder"})"))));
    EXPECT_EQ(rows("SELECT qv_id, name, visits, added_date, last_modified_on FROM contacts WHERE id = 1"),
              json(R"([{"qv_id": 70, "name": "Alder", "visits": 2, "added_date": "2025-06-18 09:00:00",
                        "last_modified_on": "2025-06-19 07:00:00"}])"));
}

TEST_F(SavingTest, ASaveThatStoresNothingFails)
{
    save(json(R"({"qv_id": 5})"));
    EXPECT_TRUE(save(json(R"({"qv_id": 5})"))
                    .msg.startsWith("UNIQUE constraint failed: contacts.qv_id - INSERT INTO"));
    // An update that matches no row is no error to SQLite, so the save itself has to report it.
    EXPECT_EQ(save(json(R"({"id": 9, "name": "Gone"})")).msg, "Record not found.");
    EXPECT_TRUE(save(json(R"({"name": "Lost"})"), "missing").msg.startsWith("no such table"));
}

TEST_F(SavingTest, UpsertCommitsInSteps)
{
    Rows rows = serverRows(1001, 250);
    // An empty record ends the current step and is not written itself. The 240 rows before it go
    // in steps of 101, 101 and 38, and the 10 after it form the last step.
    rows.insert(rows.begin() + 240, Value::record());
    // Shared, because `write` is handed on by copy and each copy has to append to the same list.
    const auto steps = std::make_shared<Value>();
    const WriteRows write = [steps](Transaction& tx, const Rows& step) {
        steps->append(step.size());
        for (const Value& row : step)
            tx.upsert("contacts", row);
    };
    EXPECT_EQ(await([&](auto done) { db.upsert(rows, "contacts", done, write); }).data, json("[]"));

    EXPECT_EQ(*steps, json("[101, 101, 38, 10]"));
    EXPECT_EQ(db.saveIds["contacts"].size(), 250);
    EXPECT_EQ(
        scalar({"SELECT name FROM contacts WHERE status = 1 AND id = ?", {db.saveIds["contacts"][1250]}}),
        "O'Neil 1250");
}

TEST_F(SavingTest, UpsertWritesEachRowsOwnColumns)
{
    insert("contacts", R"([{"name": "Ash", "visits": 1}, {"name": "Birch", "visits": 2}])");
    // Rows with different columns in one call: an update leaves alone what its row does not name.
    // An id of "0" or "" means a new row, whose status is 1 unless given.
    EXPECT_TRUE(succeeded(upsert(json(R"([{"id": 1, "name": "Alder"}, {"id": 2, "visits": 20},
        {"id": "0", "name": "Cedar", "visits": 3}, {"id": "", "visits": 4, "name": "Damson", "status": "0"}])")
                                     .items())));

    EXPECT_EQ(column("SELECT name || ' ' || visits || ' ' || status FROM contacts"),
              json(R"(["Alder 1 1", "Birch 20 1", "Cedar 3 1", "Damson 4 0"])"));
}

TEST_F(SavingTest, AFailingRowEndsItsRunAndTheNextRunGoesOn)
{
    Rows rows = serverRows(1, 400);
    // The row at index 250 now repeats the `qv_id` of the row at index 6.
    rows[250].set("qv_id", 7);
    const Answer<> failed;
    // Not awaited here, so the second upsert is queued while this one is still under way.
    db.upsert(rows, "contacts", failed.callback());
    EXPECT_TRUE(succeeded(upsert(serverRows(5000, 1))));

    EXPECT_EQ(failed.wait().msg, "UNIQUE constraint failed: contacts.qv_id");
    // Rows before the failing one are kept, even those of its own step, and the rest of that run
    // is dropped. That makes 250 rows, and 251 ids with the row of the second run.
    EXPECT_EQ(column("SELECT qv_id FROM contacts WHERE id >= 249"), json("[249, 250, 5000]"));
    EXPECT_EQ(db.saveIds["contacts"].size(), 251);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries.front().at(0), "Context: Upsert - add");
    EXPECT_TRUE(log.entries.front().at(1).text().contains(" - PARAMS: "));
}

} // namespace
} // namespace qv
