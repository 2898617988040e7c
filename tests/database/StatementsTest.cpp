/*
 * Checks how statements run: alone through `aquery`, in batches through `aqueries`, as one
 * transaction through `transact` or `runTransactionAsync`, and synchronously through `query`. All
 * work on a small table `t` whose unique column makes a second `add` of the same number fail on
 * demand. The tests look at the response, at the rows left behind and at `log`, since some
 * failures are logged and others must not be.
 */
#include "kit/TestDatabase.h"

namespace qv {
namespace {

using testing::ElementsAre;

// The column named `limit` is there to be mistaken for the keyword when totals are counted.
struct StatementsTest : testing::Test, TestDatabase {
    StatementsTest() { run("CREATE TABLE t (id INTEGER PRIMARY KEY, n INTEGER UNIQUE, `limit` TEXT)"); }

    static Sql add(int n) { return {"INSERT INTO t (n) VALUES (?)", {n}}; }
    // Ordered by id, so the list shows the order in which the rows were inserted.
    Value stored() { return column("SELECT n FROM t ORDER BY id"); }

    // "Caller" is the context a failure is logged under. Without a `conName` the statement runs on
    // the connection named by `identity.udb`.
    ResponseOf<QueryResult> ask(const Sql& sql, Count count = Count::No, const QString& conName = {})
    {
        return await<QueryResult>([&](auto done) { db.aquery(sql, done, "Caller", count, conName); });
    }
    ResponseOf<BatchResults> batch(const std::vector<Sql>& statements, bool stopOnFail = false)
    {
        return await<BatchResults>([&](auto done) { db.aqueries(statements, done, stopOnFail); });
    }
};

TEST_F(StatementsTest, ValuesComeBackAsTheyWentIn)
{
    // One statement throughout: a text follows a longer one, and one too long for the kept buffers.
    const Value::Items values{nullptr,
                              -9007199254740993,
                              0.25,
                              "",
                              QString(5000, u'x'),
                              "O'Neil \"ü\" 😀",
                              QString("a") + QChar(0) + "b"};
    // The statement's text stays the same while the bound value changes, so nothing of an earlier
    // value may show in a later one. The integer is too large for a double, null must stay
    // distinct from an empty text, and the last text goes on after a NUL.
    for (const Value& value : values)
        EXPECT_EQ(scalar({"SELECT ?", {value}}), value);
    // A lone surrogate has no UTF-8 form, and is stored as a question mark.
    EXPECT_EQ(scalar({"SELECT ?", {QString(QChar(0xD800)) + "z"}}), Value("?z"));
}

TEST_F(StatementsTest, OnlyAnInsertThatMadeARowReportsAnId)
{
    EXPECT_EQ(run(add(7)).insertid, 1);
    // SQLite keeps the id of the last insert on the connection, so an update, or an insert that
    // was ignored, would report the old 1 if that were passed on unchecked.
    const QueryResult update = run("UPDATE t SET n = 8");
    EXPECT_EQ(update.insertid, 0);
    EXPECT_EQ(update.changes, 1);
    EXPECT_EQ(run("INSERT OR IGNORE INTO t (n) VALUES (8)").insertid, 0);
}

TEST_F(StatementsTest, AStatementUsedAgainFollowsTheSchema)
{
    run(add(1));
    EXPECT_EQ(run("SELECT * FROM t").first().size(), 3);
    // The same SELECT was run just before. Its second run has to return the new column, so a
    // column count from the first run must not be reused.
    run("ALTER TABLE t ADD COLUMN extra TEXT");
    EXPECT_EQ(run("SELECT * FROM t").first().size(), 4);
    run("DROP TABLE t");
    EXPECT_EQ(ask("SELECT * FROM t").msg, "no such table: t");
}

TEST_F(StatementsTest, TotalsAreTrue)
{
    for (int n = 1; n <= 9; ++n)
        run(add(n));
    // The total is what the statement would return without its own limit, out of nine rows. A
    // LIMIT inside a subquery still counts, so the second case gives 5. An aggregate in a subquery
    // does not make the statement one row, a UNION counts both halves (18), and groups and
    // distinct values count once each. A quoted column or a string that contains LIMIT is no
    // clause.
    const std::pair<Sql, int> cases[] = {
        {{"SELECT * FROM t WHERE n > ? ORDER BY n = ? LIMIT ?, ?", {2, 5, 1, 2}}, 7},
        {{"SELECT id FROM t WHERE n IN (SELECT n FROM t ORDER BY n LIMIT ?) limit 2", {5}}, 5},
        {"SELECT (SELECT MAX(n) FROM t) FROM t LIMIT 2", 9},
        {"SELECT n FROM t UNION ALL SELECT n FROM t ORDER BY n LIMIT 2", 18},
        {"SELECT n % 4 FROM t GROUP BY 1 LIMIT 2", 4},
        {"SELECT DISTINCT n % 3 FROM t LIMIT 2", 3},
        {{"SELECT `limit`, 'it''s ( LIMIT ?' FROM t WHERE n < ? LIMIT 2", {7}}, 6},
        {"SELECT n FROM t WHERE n < 3", 2},
    };
    for (const auto& [sql, total] : cases) {
        const auto response = ask(sql, Count::Yes);
        EXPECT_TRUE(succeeded(response)) << sql.text();
        EXPECT_EQ(response.data.numrows, 2) << sql.text();
        EXPECT_EQ(response.data.numresults, total) << sql.text();
    }
}

TEST_F(StatementsTest, RefusesWhatCannotRunWithoutLoggingIt)
{
    // The second argument makes this connection synchronous, so `aquery` is refused on it, just as
    // `query` is on the default one.
    db.connect(coreDatabase, true);
    EXPECT_EQ(ask("SELECT 1", Count::No, coreDatabase).msg, "Connection is not asynchronous!");
    EXPECT_EQ(db.query("SELECT 1").msg, "Connection is not synchronous!");
    EXPECT_EQ(db.query("SELECT 1", "unknown").msg, "Invalid connection.");
    // A parameter without a value, a list as a value, two statements in one and an empty statement
    // are all refused with the same general message.
    for (const Sql& sql :
         {Sql("SELECT ?"), Sql("SELECT ?", {Value::list()}), Sql("SELECT 1; DROP TABLE t"), Sql()})
        EXPECT_EQ(ask(sql).msg, "Database error") << sql.text();

    db.disconnect(identity.udb);
    EXPECT_EQ(ask("SELECT 1").msg, "No connection open.");
    EXPECT_EQ(db.query("SELECT 1").msg, "No connection open.");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(StatementsTest, LogsFailuresWithoutSecrets)
{
    identity.profile.set("pinData", json(R"({"pin": "secret"})"));
    // Failures that involve these two tables leave no entry, so the log holds just the third one.
    ask("UPDATE `owner_info` SET password = 1");
    ask("SELECT * FROM `bookmarks`");
    ask("SELECT missing FROM t");

    ASSERT_EQ(log.entries.size(), 1u);
    const Value entry = log.entries.front();
    EXPECT_THAT(entry.texts().first(3),
                ElementsAre("Context: Caller", "SELECT missing FROM t", "no such column: missing"));
    EXPECT_EQ(entry.at(3)["id"], userId);
    // The entry carries the user's profile, but without its PIN data.
    EXPECT_FALSE(entry.at(3).has("pinData"));
}

TEST_F(StatementsTest, ALogThatCannotStoreItsEntryDoesNotRecurse)
{
    // This log runs a statement of its own for each entry. If failures in there were logged too,
    // it would call itself again, and the limit of 5 turns that into a wrong count instead of an
    // endless recursion.
    struct FailingLog : Log {
        Dbhandler* db = nullptr;
        int entries = 0;
        void logEntry(const Value&) override
        {
            if (++entries < 5)
                db->query("INSERT INTO appLog VALUES (1)", coreDatabase);
        }
    } failing;
    Dbhandler other(storage, identity, failing);
    // The handler needs the log to be built and the log needs the handler, so the pointer is set
    // afterwards, before anything can fail.
    failing.db = &other;
    other.connect(coreDatabase, true);

    EXPECT_TRUE(other.queries(Batch().add("SELECT missing").add("SELECT missing"), coreDatabase).error);
    EXPECT_EQ(failing.entries, 1);
}

TEST_F(StatementsTest, ABatchIsNoTransaction)
{
    // The duplicate in the middle fails alone. Results are keyed by position, so "1" holds the
    // error and "2" the row that got id 2.
    const auto goesOn = batch({add(1), add(1), add(2)});
    EXPECT_TRUE(succeeded(goesOn));
    EXPECT_TRUE(goesOn.data["1"].error);
    EXPECT_EQ(goesOn.data["2"].data.insertid, 2);

    // With `stopOnFail` the first 3 stays in the table and 4 is not run. In the next batch the
    // empty statement ends the run, so 6 is missing while 5 is stored.
    EXPECT_TRUE(batch({add(3), add(3), add(4)}, true).error);
    EXPECT_THAT(batch({add(5), "", add(6)}).data.keys(), ElementsAre("0"));
    EXPECT_TRUE(succeeded(batch({})));
    EXPECT_EQ(stored(), json("[1, 2, 3, 5]"));
}

TEST_F(StatementsTest, BatchesKeepTheirOrderAndWaitForEarlierCallbacks)
{
    const Answer<BatchResults> last;
    // The batches with 4 and 5 wait until this callback has returned. The single query for 3 that
    // it starts overtakes them, while the batch with 6 queues up behind them.
    db.aqueries(Batch().add(add(1)).add(add(2)), [&](const Response&) {
        db.aqueries(Batch().add("mine", add(6)), last.callback());
        db.aquery(add(3));
    });
    db.aqueries(Batch().add(add(4)));
    db.aqueries(Batch().add(add(5)));

    EXPECT_THAT(last.wait().data.keys(), ElementsAre("mine"));
    EXPECT_EQ(stored(), json("[1, 2, 3, 4, 5, 6]"));
}

TEST_F(StatementsTest, AJobIsAllOrNothingAndItsFirstFailureSticks)
{
    // The job runs on after its first failure, but neither `fail` nor the later insert changes the
    // outcome. The message is that of the duplicate, and the returned number is replaced by 0.
    const auto failing = [](Transaction& tx) {
        tx.query(add(1));
        tx.query(add(1));
        tx.fail("later");
        return tx.query(add(2)).insertid + 5;
    };
    const auto failed = await<qint64>([&](auto done) { db.transact(failing, done); });
    EXPECT_EQ(failed.msg, "UNIQUE constraint failed: t.n");
    EXPECT_EQ(failed.data, 0);

    // Even a dropped table comes back when the job refuses, or `stored` below would fail.
    const auto refusing = [](Transaction& tx) {
        tx.query("DROP TABLE t");
        tx.fail("Changed my mind");
    };
    EXPECT_EQ(await([&](auto done) { db.transact(refusing, done); }).msg, "Changed my mind");
    EXPECT_EQ(await([&](auto done) {
                  db.runTransactionAsync({add(1), "SELECT x"}, done);
              }).msg,
              "An error has occurred: no such column: x");
    EXPECT_EQ(stored(), json("[]"));
    // Three jobs failed but two entries are expected, as many as there are jobs with a statement
    // that SQLite refused.
    EXPECT_EQ(log.entries.size(), 2u);
}

TEST_F(StatementsTest, AJobThatOnlyReadsNeedsNoWriteLock)
{
    Dbhandler writer(storage, identity, log);
    writer.connect(identity.udb);
    // Holds the write lock from a second connection. A job that took that lock at its start could
    // not run now, so it may do so only once it writes.
    ASSERT_TRUE(succeeded(writer.query("BEGIN IMMEDIATE")));

    const auto read = [](Transaction& tx) { return tx.scalar("SELECT COUNT(*) FROM t"); };
    EXPECT_EQ(await([&](auto done) { db.transact(read, done); }).data, 0);
}

TEST_F(StatementsTest, AFullDiskIsAnErrorThatLeavesTheDatabaseUsable)
{
    run(add(1));
    // The limit on pages makes SQLite report a full database without filling a disk. Since SQLite
    // may roll back by itself on this error, the job has to cope with a transaction that is
    // already gone.
    run("PRAGMA max_page_count = 40");
    const auto response = await([&](auto done) {
        db.runTransactionAsync({add(2), "INSERT INTO t (`limit`) VALUES (zeroblob(100000))", add(3)}, done);
    });
    EXPECT_TRUE(response.msg.contains("full")) << response.msg;
    run(add(4));
    EXPECT_EQ(stored(), json("[1, 4]"));
}

TEST_F(StatementsTest, IdListsMayBeLongerThanAStatementAllows)
{
    const auto job = [](Transaction& tx) {
        QList<qint64> ids;
        for (int n = 1; n <= 2500; ++n)
            ids << tx.query(add(n)).insertid;
        // The ids go between the two pieces of SQL, and so do their parameters: first "x", then
        // ids, then 100. However the list is split up, the results must add up: 2400 changed rows
        // with n above 100 and 2500 rows read. An empty list finds nothing and is no error.
        const QueryResult changed =
            tx.queryIn({"UPDATE t SET `limit` = ? WHERE id IN", {"x"}}, ids, {"AND n > ?", {100}});
        return Value::list({changed.changes, tx.queryIn("SELECT n FROM t WHERE id IN", ids).numrows,
                            tx.queryIn("SELECT n FROM t WHERE id IN", Rows()).numrows});
    };
    EXPECT_EQ(await([&](auto done) { db.transact(job, done); }).data, json("[2400, 2500, 0]"));
}

} // namespace
} // namespace qv
