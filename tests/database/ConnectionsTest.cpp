/*
 * Runs the connection layer against real encrypted files in the fixture's storage, where the
 * user's database is already open when a test begins. The usual path is to close the connection,
 * read or change the bytes on disk, reconnect and look at both the response and the file. Closing
 * comes first, because an open database keeps recent writes in its side files. Asynchronous calls
 * report through Answer objects or await, which let a test close a database while work is still
 * queued.
 */
#include "database/EncryptionKeys.h"
#include "database/SqlEngine.h"
#include "kit/TestDatabase.h"

#include <QDir>
#include <QSemaphore>

namespace qv {
namespace {

using testing::ElementsAre;

// A file that cannot be opened reads as empty, just like an empty one, so callers for whom that
// matters check separately.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content and creates the file if there is none. The assertion leaves only this
// helper; the calling test carries on after a failure.
void overwrite(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct ConnectionsTest : testing::Test, TestDatabase {
    // Side files are reached by appending to this path, as in "-wal".
    QString userFile() const { return storage.path(identity.udb + ".sqlite"); }
    QString keyFile() const { return storage.configDirectory() + "/keys.ini"; }
};

// The pairs overlap: seventeen characters give sixteen bytes, and the twelve closing zeros give
// eleven equal ones.
TEST(EncryptionKeysTest, DerivesSixteenBytesFromPairsOfCharacters)
{
    // "0" counts 72, "9" 87, "a" 151, "d" 256 and "f" 258.
    EXPECT_EQ(generateEncryptionKey("09adf000000000000"),
              QByteArray::fromHex("8fb0d902668080808080808080808080"));

    // Only the leading part of an address counts. The first two agree in their first 25 characters
    // and share a key; letting more characters count would change the keys of existing files.
    const EncryptionKeys keys{"", "abcd", "wxyz"};
    EXPECT_EQ(keys.userKey("a-very-long-address@exam.com"), keys.userKey("a-very-long-address@exam.org"));
    EXPECT_NE(keys.userKey("a@example.com"), keys.userKey("b@example.com"));
}

TEST_F(ConnectionsTest, CreatesADatabaseOnlyWhenAsked)
{
    EXPECT_EQ(db.connect(coreDatabase).msg, "The database does not exist.");
    EXPECT_EQ(await([&](auto done) { db.connecta("other", false, done); }).msg,
              "The database does not exist.");
    // Neither failed attempt, direct or asynchronous, may leave a file behind.
    EXPECT_THAT(db.databaseNames().data, ElementsAre(identity.udb));

    EXPECT_TRUE(db.connect(coreDatabase, true).data.created);
    // "created" is true only for the call that made the file, so callers can tell a new database
    // from one found.
    const auto again = db.connect(coreDatabase);
    EXPECT_TRUE(succeeded(again));
    EXPECT_FALSE(again.data.created);
    EXPECT_TRUE(db.hasConnection(coreDatabase));

    db.disconnectAll();
    EXPECT_FALSE(db.hasConnection(coreDatabase) || db.hasConnection(identity.udb));
}

TEST_F(ConnectionsTest, FilesHoldNoReadableTextAndOpenOnlyWithTheirKey)
{
    run("INSERT INTO recent_items (object) VALUES ('confidential')");
    // Must be read before disconnecting: SQLite normally folds the log into the main file and
    // deletes it when the last connection closes.
    const QByteArray whileOpen = contentOf(userFile() + "-wal");
    // Without this a missing log would pass the search below, having no text at all.
    ASSERT_FALSE(whileOpen.isEmpty());
    db.disconnect(identity.udb);
    const QByteArray closed = contentOf(userFile());
    // An unencrypted file would show all three: the stored value, the table's name in the schema
    // and "SQLite" in the first bytes of the header.
    for (const char* text : {"confidential", "recent_items", "SQLite"})
        EXPECT_FALSE((whileOpen + closed).contains(text)) << text;

    // Another address means another key. The failed open must not alter the file, or the right key
    // would no longer help.
    const QString email = std::exchange(identity.globals.email, "someone@example.com");
    EXPECT_TRUE(reconnect().error);
    EXPECT_FALSE(db.hasConnection(identity.udb));
    EXPECT_EQ(contentOf(userFile()), closed);

    identity.globals.email = email;
    ASSERT_TRUE(succeeded(reconnect()));
    EXPECT_EQ(scalar("SELECT object FROM recent_items"), "confidential");
}

TEST_F(ConnectionsTest, TheEngineAcceptsTheSettingsThatKeepDataSafe)
{
    EXPECT_EQ(scalar("PRAGMA page_size").integer(), 1024);
    EXPECT_EQ(scalar("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(scalar("PRAGMA synchronous"), 2) << "full";
    EXPECT_EQ(scalar("PRAGMA temp_store"), 2) << "memory";
}

TEST_F(ConnectionsTest, ADamagedFileIsAnErrorAndStaysAsItIs)
{
    db.disconnect(identity.udb);
    const QByteArray whole = contentOf(userFile());
    // Half a file, the first 100 bytes, nothing, and four bytes changed inside the first 1024-byte
    // page. The empty file matters because SQLite by itself takes one for a new database.
    for (const QByteArray& damaged : {whole.left(whole.size() / 2), whole.left(100), QByteArray(),
                                      QByteArray(whole).replace(200, 4, "????")}) {
        overwrite(userFile(), damaged);
        EXPECT_EQ(reconnect().kind, FailureKind::Unreadable) << damaged.size();
        const auto opened = db.connect(identity.udb);
        EXPECT_EQ(opened.msg, "Could not connect to database");
        EXPECT_EQ(opened.kind, FailureKind::Unreadable);
        // For the empty case the content check alone would also pass if the file were gone.
        EXPECT_TRUE(QFile::exists(userFile()));
        EXPECT_EQ(contentOf(userFile()), damaged);
    }
}

TEST_F(ConnectionsTest, KeysArePrivateDifferPerInstallationAndAreNeverReplaced)
{
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(keyFile()) & others);
    EXPECT_NE(EncryptionKeys::loadOrCreate(keyFile()).data.coreKey(),
              EncryptionKeys::loadOrCreate(folder.filePath("elsewhere/keys.ini")).data.coreKey());

    // A key file that is present but unusable must stop the connection. Writing new keys over it
    // would leave existing databases without theirs.
    overwrite(keyFile(), "cryptSalt=short\n");
    EXPECT_TRUE(db.connect(coreDatabase, true).error);
    EXPECT_FALSE(db.databaseExists(coreDatabase));
    EXPECT_EQ(contentOf(keyFile()), "cryptSalt=short\n");
}

// Whatever the folder and the process's file mode mask allow.
TEST_F(ConnectionsTest, DatabaseFilesAreTheOwnersAlone)
{
    ASSERT_TRUE(succeeded(db.connect(coreDatabase, true)));
    // The write brings the "-wal" file into being, so that its permissions are checked too.
    ASSERT_TRUE(succeeded(db.query(Sql("CREATE TABLE t (a)"), coreDatabase)));
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QStringList files;
    for (const QFileInfo& file : QDir(storage.directory()).entryInfoList(QDir::Files | QDir::Hidden)) {
        files << file.fileName();
        EXPECT_FALSE(file.permissions() & others) << file.fileName();
    }
    // Proves that the loop met both files; with an empty folder it would have checked nothing.
    EXPECT_TRUE(files.contains("core.sqlite") && files.contains("core.sqlite-wal")) << files.join(" ");
}

TEST_F(ConnectionsTest, RemovesADatabaseWithItsSideFiles)
{
    db.disconnect(identity.udb);
    overwrite(userFile() + "-wal", "left by a crash");
    // Path parts in a name must not lose it: databaseNames has to give back the same text.
    const QString hostileName = "../out/side";
    ASSERT_TRUE(succeeded(db.connect(hostileName, true)));
    EXPECT_THAT(db.databaseNames().data, testing::UnorderedElementsAre(identity.udb, hostileName));

    // The second database is still connected here, so removal has to close it as well. Removing
    // one that does not exist counts as success.
    for (const QString& name : {identity.udb, hostileName, QString("missing")})
        EXPECT_TRUE(succeeded(db.removeDatabase(name)));
    EXPECT_TRUE(QDir(storage.directory()).isEmpty(QDir::Files | QDir::Hidden));
    EXPECT_FALSE(db.hasConnection(hostileName));
}

TEST_F(ConnectionsTest, SetsADatabaseAsideWithItsSideFilesUnderTheFirstFreeName)
{
    run("INSERT INTO recent_items (object) VALUES ('kept')");
    db.disconnect(identity.udb);
    const QByteArray whole = contentOf(userFile());
    overwrite(userFile() + "-wal", "left by a crash");
    // One leftover side file is enough to make number 1 taken, so the whole set moves to number 2.
    overwrite(userFile() + ".unreadable-1-shm", "in the way");
    ASSERT_TRUE(succeeded(db.setAsideDatabase(identity.udb)));
    EXPECT_FALSE(db.databaseExists(identity.udb) || QFile::exists(userFile() + "-wal"));
    EXPECT_EQ(contentOf(userFile() + ".unreadable-2"), whole);
    EXPECT_EQ(contentOf(userFile() + ".unreadable-2-wal"), "left by a crash");
    // Files set aside no longer count as databases.
    EXPECT_THAT(db.databaseNames().data, testing::IsEmpty());

    // Put back under its own name, it opens as it was.
    ASSERT_TRUE(QFile::rename(userFile() + ".unreadable-2", userFile()));
    ASSERT_TRUE(succeeded(reconnect()));
    EXPECT_EQ(scalar("SELECT object FROM recent_items"), "kept");
}

TEST_F(ConnectionsTest, ClosingAbortsWaitingWorkAndTheNextConnectionTakesNewWork)
{
    const Sql insert = "INSERT INTO recent_items (record_id) VALUES (1)";
    // The 300 rows carry record_id 2, so that counting record_id 1 later finds only what the
    // waiting work would have written.
    const Rows rows(300, json(R"({"record_id": 2})"));
    // Until its answer is delivered, the first of each queue holds back the others.
    const Answer<BatchResults> runningBatch, waitingBatch;
    const Answer<> runningUpsert, waitingUpsert, load;
    db.aqueries(Batch().add("SELECT 1"), runningBatch.callback());
    db.aqueries(Batch().add(insert), waitingBatch.callback());
    db.upsert(rows, "recent_items", runningUpsert.callback());
    db.upsert({json(R"({"record_id": 1})")}, "recent_items", waitingUpsert.callback());
    db.loadModels(true, load.callback());

    db.disconnect(identity.udb);
    ASSERT_TRUE(succeeded(reconnect()));

    EXPECT_TRUE(waitingBatch.wait().aborted);
    EXPECT_TRUE(runningUpsert.wait().aborted);
    EXPECT_TRUE(waitingUpsert.wait().aborted);
    EXPECT_TRUE(load.wait().aborted);
    // This batch may have finished before the close or been aborted by it, so only its arrival is
    // certain.
    EXPECT_TRUE(runningBatch.arrived());
    EXPECT_TRUE(db.models().names().isEmpty());
    // Waiting work must not slip into the new connection either.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM recent_items WHERE record_id = 1"), 0);

    EXPECT_TRUE(succeeded(await<BatchResults>([&](auto done) { db.aqueries(Batch().add(insert), done); })));
    EXPECT_TRUE(succeeded(await([&](auto done) { db.upsert(rows, "recent_items", done); })));
    EXPECT_FALSE(db.isBusy());
}

TEST_F(ConnectionsTest, AtClosingEveryAnswerTellsWhetherItsWriteWasStored)
{
    // Counts the jobs that have begun. Waiting for the first before closing makes sure that at
    // least one write can be stored.
    QSemaphore started;
    std::vector<Answer<>> answers(50);
    for (const Answer<>& answer : answers) {
        const auto job = [&started](Transaction& tx) {
            started.release();
            tx.query("INSERT INTO recent_items DEFAULT VALUES");
        };
        db.transact(job, answer.callback());
    }
    started.acquire();
    db.disconnect(identity.udb);

    int stored = 0;
    for (const Answer<>& answer : answers) {
        // An answer is either a success or an abort; no other error is expected.
        EXPECT_EQ(answer.wait().error, answer.wait().aborted);
        stored += answer.wait().error ? 0 : 1;
    }
    ASSERT_TRUE(succeeded(reconnect()));
    EXPECT_GT(stored, 0);
    // Each job inserts one row, so the rows on disk must equal the successes. More would mean a
    // stored write was reported as aborted, fewer that a reported one was lost.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM recent_items"), stored);
}

TEST_F(ConnectionsTest, ClosingEndsAnOpenThatIsUnderWay)
{
    const Answer<> opening;
    db.connecta("other", true, opening.callback());
    // Not connected until the open completes, yet disconnecting by name must still reach it.
    EXPECT_FALSE(db.hasConnection("other"));
    db.disconnect("other");
    EXPECT_TRUE(opening.wait().aborted);
    EXPECT_FALSE(db.hasConnection("other"));
}

} // namespace
} // namespace qv
