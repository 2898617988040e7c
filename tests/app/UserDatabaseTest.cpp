/*
 * Follows the database file that each address has on the device: how it is named and matched to
 * its owner, and when it is kept, set aside, built again or deleted. client.query works on the
 * database of the signed-in user, so damage done through it comes before the sign-out.
 * client.queryCore reaches the tables shared by all users, such as db_owners and db_ttl. Lifetimes
 * take effect at a restart, which is why those tests set the clock first and restart afterwards.
 */
#include "app/AppTest.h"
#include "app/install/DatabaseLifetimes.h"

namespace qv {
namespace {

using UserDatabaseTest = AppTest;

TEST_F(UserDatabaseTest, AnAddressCannotLeadOutOfTheStorageDirectory)
{
    service.addUser("../x\\y\t@larkfield.example", "secret");
    client.signIn("../x\\y\t@larkfield.example", "secret");
    // Dots and the at sign are dropped, while the slash, the backslash and the tab are
    // percent-encoded, so the name stays a single file within the directory.
    EXPECT_TRUE(client.storage().exists("QuorVaneOffline-%2Fx%5Cy%09larkfieldexample.sqlite"));
}

TEST_F(UserDatabaseTest, AddressesThatDifferOnlyInDotsAndAtSignsEachHaveADatabaseOfTheirOwn)
{
    // The first shares the key as well as the name; the second only the name.
    const QString twin = "dana.whitfield@larkfield.ex.ample";
    const QString namesake = "danawhitfield@larkfield.example";
    // All three addresses shorten to danawhitfieldlarkfieldexample. Checking owner_info after each
    // sign-in shows that the file opened is the user's own and not that of another address with
    // the same short name.
    const auto ownerIs = [&](const QString& address) {
        client.signIn(address, address == email ? password : "secret");
        EXPECT_EQ(client.scalar("SELECT email FROM owner_info"), address);
        client.signOut();
    };
    client.signIn();
    renameAContact("Quill");
    client.signOut();
    // As an earlier version left it: nothing on the device says whose the file is but the file itself, which
    // the namesake's key cannot read and the twin's can.
    client.queryCore("DELETE FROM db_owners");
    for (const QString& other : {namesake, twin}) {
        service.addUser(other.toStdString(), "secret");
        ownerIs(other);
    }
    // Now the first user too has to be matched to the old file by its contents alone, with the
    // newcomers' files beside it.
    client.queryCore("DELETE FROM db_owners");
    ownerIs(email);
    EXPECT_TRUE(serverHasContact("Quill"));
    EXPECT_TRUE(client.storage().exists("QuorVaneOffline-danawhitfieldlarkfieldexample.sqlite"));
    // The newcomer's file has an equals sign in place of the hyphen and keeps the whole address,
    // so it cannot collide with a shortened name.
    EXPECT_TRUE(client.storage().exists("QuorVaneOffline=danawhitfield@larkfield.example.sqlite"));

    client.restart();
    client.goOffline();
    // After a restart without a connection, the device alone has to tell the three files apart.
    for (const QString& address : {namesake, email, twin})
        ownerIs(address);
    client.goOnline();
    service.setLocked(twin.toStdString());
    EXPECT_THAT(refusal(twin, "secret"), Says("locked"));
    // The lock removes the file of the locked address; the two sign-ins that follow show that the
    // others are untouched.
    EXPECT_FALSE(client.storage().exists("QuorVaneOffline=dana.whitfield@larkfield.ex.ample.sqlite"));
    ownerIs(email);
    ownerIs(namesake);
}

TEST_F(UserDatabaseTest, ADatabaseThatCannotBeReadIsSetAsideAndMadeAnewOnline)
{
    client.signIn();
    client.signOut();
    const QString file = client.storage().path(UserDatabase::getDbName(email) + ".sqlite");
    overwrite(file, QByteArray(8192, 'x'));
    client.goOffline();
    EXPECT_THAT(refusal(email, password), Says("unable to connect to the application"));
    // Offline there is nothing to build a new database from, so the unreadable file is left as it
    // was.
    EXPECT_EQ(contentOf(file), QByteArray(8192, 'x'));

    client.goOnline();
    client.signIn();
    EXPECT_THAT(popups.notices, testing::Contains(Says("could not be read, so it has been set aside")));
    // The old bytes are kept under a new name and not overwritten, and a full download fills the
    // new database.
    EXPECT_EQ(contentOf(file + ".unreadable-1"), QByteArray(8192, 'x'));
    EXPECT_GT(client.scalar("SELECT COUNT(*) FROM contacts").integer(), 0);
}

TEST_F(UserDatabaseTest, TheServersLockOutDeletesADatabaseThatCannotBeOpened)
{
    client.signIn();
    client.signOut();
    // The deletion must work on the file itself, since these bytes cannot be opened as a database.
    overwrite(client.storage().path(UserDatabase::getDbName(email) + ".sqlite"), QByteArray(8192, 'x'));
    service.setLocked(email.toStdString());
    EXPECT_THAT(refusal(email, password), Says("locked"));
    EXPECT_FALSE(hasDatabase());
}

TEST_F(UserDatabaseTest, AFailedProfileBuildIsReportedAndKeepsTheChangeLog)
{
    client.signIn();
    renameAContact("Quill");
    client.query("DROP TABLE list_views_default");
    // SQLite does not create a table whose name an index already has. Dropping the table alone
    // would not do, because a missing table is simply built again, as recent_items is below.
    client.query("CREATE INDEX list_views_default ON recent_items (object)");
    client.signOut();
    EXPECT_THAT(refusal(email, password), Says("list_views_default"));

    Dbhandler& db = client.core().db;
    // The refused sign-in left no user's database open, so the test connects to it directly to
    // repair it.
    await([&](auto done) { db.connecta(UserDatabase::getDbName(email), false, done); });
    client.query("DROP INDEX list_views_default");
    client.query("DROP TABLE recent_items");
    // The rename was logged before the failure, and reaches the server only if the failed build
    // left the log alone.
    client.signIn();
    EXPECT_TRUE(serverHasContact("Quill"));
}

TEST_F(UserDatabaseTest, IsSetUpAnewWithoutItsOwnerOrByTheServersOrder)
{
    const std::function<void()> causes[] = {[&] { client.query("DELETE FROM owner_info"); },
                                            [&] { service.forceReset(qvservice::managerEmail); }};
    client.signIn();
    const Value contacts = client.scalar("SELECT COUNT(*) FROM contacts");
    for (const auto& cause : causes) {
        app().setRecentItem("contacts", 1);
        // Plain SQL bypasses the change log, so the server keeps these contacts. The full count
        // can return only through a new download.
        client.query("DELETE FROM contacts WHERE id > 1");
        // The cause comes before the sign-out, because deleting the owner needs the open database.
        cause();
        client.signOut();
        client.signIn();
        EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM contacts"), contacts);
        EXPECT_TRUE(app().recentItems().isEmpty());
    }
    EXPECT_EQ(backend.requests("setInstallation").size(), 2U);

    // The stored profile must not order another reset.
    client.signOut();
    client.goOffline();
    client.signIn();
    EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM contacts"), contacts);
}

TEST_F(UserDatabaseTest, ASyncAfterATokenRenewalStillExtendsItsLife)
{
    service.patchProfile(qvservice::managerEmail, R"({"registry": {"offlinettl": "259200"}})");
    client.signIn();
    backend.setTime("2025-06-20 10:00:00");
    // The sync has to renew its token first, which makes the second authenticate request. The
    // database lives for 259,200 s, or three days. Counted from the sign-in on 18 June it would
    // end on the 21st, but counted from this sync it lasts until the 23rd and so survives the
    // restart on the 22nd.
    service.expireTokens();
    client.sync();
    ASSERT_EQ(backend.requests("authenticate").size(), 2U);

    backend.setTime("2025-06-22 10:00:00");
    client.restart();
    EXPECT_TRUE(hasDatabase());
}

TEST(DatabaseLifetimes, OnlyAWholeNumberOfSecondsAboveNoughtIsALifetime)
{
    const qint64 fallback = DatabaseLifetimes::dbttl;
    const qint64 longest = std::numeric_limits<qint64>::max();
    // The values are JSON, so a number and a string holding it are both tried. A whole number
    // counts even when written 7200.0, one too large for qint64 becomes the largest, and anything
    // else gives the default.
    const std::pair<const char*, qint64> cases[] = {
        {"7200", 7200},         {R"("7200")", 7200},
        {"7200.0", 7200},       {R"("1.5")", fallback},
        {"1.5", fallback},      {"true", fallback},
        {R"("")", fallback},    {"{}", fallback},
        {"[3600]", fallback},   {"-1", fallback},
        {"0", fallback},        {R"("-1")", fallback},
        {R"(" 60")", fallback}, {R"("soon")", fallback},
        {"null", fallback},     {R"("99999999999999999999")", longest},
        {"1e300", longest},
    };
    for (const auto& [lifetime, expected] : cases)
        EXPECT_EQ(DatabaseLifetimes::lifetimeOf(json(lifetime)), expected) << lifetime;
}

TEST_F(UserDatabaseTest, ALifetimeThatIsNoWholeNumberDeletesNothingAtTheNextStart)
{
    // Each is given an hour before the next start.
    QDateTime time = QDateTime::fromString("2025-06-18 10:00:00", "yyyy-MM-dd HH:mm:ss");
    // Read as one second, either of the first two would have run out within the hour. The last
    // one, two hours, outlasts it too and replaces the stored lifetime.
    for (const char* lifetime : {R"("1.5")", "true", "7200"}) {
        SCOPED_TRACE(lifetime);
        service.patchProfile(qvservice::managerEmail,
                             QString(R"({"registry": {"offlinettl": %1}})").arg(lifetime).toStdString());
        client.signIn();
        time = time.addSecs(3600);
        backend.setTime(time.toString("yyyy-MM-dd HH:mm:ss"));
        client.restart();
        EXPECT_TRUE(hasDatabase());
    }
    EXPECT_EQ(Value::list(client.queryCore("SELECT ttl FROM db_ttl")),
              Value::list({Value::record({{"ttl", 7200}})}));
}

TEST_F(UserDatabaseTest, KeepsTheHundredRecentItemsAcrossSignIns)
{
    const auto ids = [&] {
        QList<LocalId> found;
        for (const RecentItem& item : app().recentItems())
            found.append(item.record_id);
        return found;
    };
    client.signIn();
    // This adds 103 items, newest first. The list holds 100, so 0, 1 and 2 fall off and it runs
    // from 102 down to 3.
    for (LocalId id = 0; id <= 102; ++id)
        app().setRecentItem("contacts", id);
    ASSERT_EQ(app().recentItems().size(), 100);
    // Index 2 is item 100. Its label has to survive when the item is moved to the front.
    app().recentItems()[2].label = "Hundred";
    app().setRecentItem("contacts", 100);
    // The repeat must not add a second entry. Removing 102 then leaves 100, 101, 99 and so on down
    // to 3, which makes 99. The last removal names events, so contact 101 stays.
    app().setRecentItem("contacts", 100);
    app().removeRecentItem("contacts", 102);
    app().removeRecentItem("events", 101);

    const QList<LocalId> expected = ids();
    ASSERT_EQ(expected.size(), 99);
    EXPECT_EQ(expected.first(3), (QList<LocalId>{100, 101, 99}));
    EXPECT_EQ(expected.last(), 3);
    EXPECT_EQ(app().recentItems().first().label, "Hundred");

    client.signOut();
    EXPECT_TRUE(ids().isEmpty());
    client.signIn();
    EXPECT_EQ(ids(), expected);
}

} // namespace
} // namespace qv
