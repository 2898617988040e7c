/*
 * Drives a whole client through starts, sign-ins and restarts against a simulated service, and
 * checks what the installation keeps on the device. The cases cover its identity, damaged or lost
 * core databases and keys, expiry of user databases, the update prompt and the stored log. Most of
 * them change files, clock, device or service first and then restart, because that is when the
 * client looks at them.
 */
#include "app/AppTest.h"
#include "app/install/DatabaseLifetimes.h"
#include "support/Dates.h"
#include "support/Json.h"
#include "support/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qv {
namespace {

struct InstallTest : AppTest {
    Value installationRow() { return client.queryCore("SELECT * FROM installationId").at(0); }
    qsizetype storedLogRows() { return qsizetype(client.queryCore("SELECT id FROM appLog").size()); }

    void restartOn(const QString& system, const std::string& versions)
    {
        // Both are set before the restart, because the start is what reads them.
        service.setVersions(versions);
        client.device.system = system;
        client.restart();
    }
};

TEST_F(InstallTest, KeepsItsIdentityAcrossStarts)
{
    const Value first = installationRow();
    // The flag is 1 until the service has been told of the installation, and 0 after the sign-in
    // below.
    EXPECT_EQ(first["needs_set"], 1);
    client.signIn();
    client.restart();
    client.signIn();

    const Value request = backend.requests("authenticate").back();
    EXPECT_EQ(request["installationId"], first["installationId"]);
    EXPECT_GT(request["deviceId"].integer(), 0);
    EXPECT_EQ(installationRow()["needs_set"], 0);
    // Two sign-ins but one registration: the second start found the flag already cleared.
    EXPECT_EQ(backend.requests("setInstallation").size(), 1U);
}

TEST_F(InstallTest, CompletesAnOlderOrHalfMadeCoreDatabase)
{
    // Leaves a core database with two tables missing and a third that has a single column and no
    // row. The restart has to add tables, columns and the row itself.
    for (const char* sql : {"DROP TABLE failed_logins", "DROP TABLE db_ttl", "DROP TABLE installationId",
                            "CREATE TABLE installationId (installationId TEXT)"})
        client.queryCore(sql);
    client.restart();
    client.signIn();
    EXPECT_EQ(installationRow()["needs_set"], 0);
    EXPECT_GT(installationRow()["deviceId"].integer(), 0);
    EXPECT_EQ(client.queryCore("SELECT id FROM db_ttl WHERE last_sync_date > 0").size(), 1U);
}

TEST_F(InstallTest, ACoreDatabaseThatCannotBeReadIsSetAsideAndOneThatIsLostIsMadeAnew)
{
    client.signIn();
    renameAContact("Quill");
    client.quit();
    const QString core = client.storage().path("core.sqlite");
    // These bytes lack the header that every SQLite file starts with, so the file is there but
    // can't be opened as a database.
    overwrite(core, QByteArray(4096, 'x'));
    client.launch();
    EXPECT_THAT(popups.openAlert(), Says("could not be read, so it has been set aside"));
    EXPECT_TRUE(app().verified() && client.window.loginForm);
    // The damaged file is renamed, not deleted: its bytes are still there under the new name.
    EXPECT_EQ(contentOf(core + ".unreadable-1"), QByteArray(4096, 'x'));
    popups.answer();
    client.signIn();
    EXPECT_TRUE(serverHasContact("Quill"));

    // Whose databases are these, and how long may they live? A lost core database no longer tells.
    renameAContact("Quarry");
    client.quit();
    QFile::remove(core);
    client.launch();
    // A missing file raises no alert, unlike an unreadable one, because there is nothing to set
    // aside.
    EXPECT_EQ(popups.alerts, QStringList());
    // The user's database is found again on the device and entered as if synced just now, with the
    // default lifetime, so it doesn't expire at once.
    EXPECT_EQ(Value::list(client.queryCore("SELECT db_name, last_sync_date, ttl FROM db_ttl")),
              Value::list({Value::record({{"db_name", UserDatabase::getDbName(email)},
                                          {"last_sync_date", qint64(now())},
                                          {"ttl", DatabaseLifetimes::dbttl}})}));
    client.signIn();
    EXPECT_TRUE(serverHasContact("Quarry"));
}

TEST_F(InstallTest, WithItsKeysLostOrDamagedTheClientSetsItsDataAsideAndSignsInOnline)
{
    const QString keys = client.storage().configDirectory() + "/keys.ini";
    // Three kinds of loss: no file, a file without usable keys, and an empty file. They run after
    // the client has quit, so that the next launch is the first to notice.
    const std::function<void()> causes[] = {[&] { QFile::remove(keys); },
                                            [&] { overwrite(keys, "cryptSalt=x\n"); },
                                            [&] { overwrite(keys, ""); }};
    for (const auto& cause : causes) {
        client.signIn();
        client.signOut();
        client.quit();
        const QStringList before = client.storage().fileNames().filter(".sqlite");
        cause();
        client.launch();
        EXPECT_THAT(popups.openAlert(), Says("The keys to the data on this device were lost"));
        popups.answer();
        EXPECT_TRUE(app().verified() && client.window.loginForm);
        const QStringList after = client.storage().fileNames();
        // From the second round on, `before` also lists files set aside earlier, such as one
        // ending in ".sqlite.unreadable-1". The anchored pattern drops those and keeps the
        // databases that were in use.
        for (const QString& file : before.filter(QRegularExpression("sqlite$")))
            EXPECT_TRUE(after.contains(file + ".unreadable-1") || after.contains(file + ".unreadable-2"))
                << file;
        // With the local data set aside, a sign-in can't succeed offline. Online it can, and the
        // quiet restart afterwards shows that the new keys work.
        client.goOffline();
        EXPECT_THAT(refusal(email, password), Says("unable to connect to the application"));
        client.goOnline();
        client.signIn();
        client.signOut();
        client.restart();
        EXPECT_EQ(popups.alerts, QStringList());
    }
    // The first round removed the key file and so left nothing to set aside. The damaged file of
    // the second round therefore gets number 1, and the empty one of the third gets number 2.
    EXPECT_EQ(contentOf(keys + ".unreadable-1"), "cryptSalt=x\n");
    EXPECT_EQ(contentOf(keys + ".unreadable-2"), "");
    // contentOf() also returns nothing for a file that doesn't exist, so the check above can't
    // prove by itself that the empty file was kept.
    EXPECT_TRUE(QFile::exists(keys + ".unreadable-2"));
}

TEST_F(InstallTest, OnlyADatabaseThatHasSyncedExpires)
{
    client.signIn();
    client.signOut();
    // The second user's sync never finishes, so that database exists without a completed sync.
    service.stall("getUserData");
    client.signIn(qvservice::liaisonEmail);

    // With the clock moved on, the synced database and its lifetime entry go, while the unsynced
    // one stays.
    backend.setTime("2026-06-18 10:00:00");
    client.restart();
    EXPECT_FALSE(hasDatabase());
    EXPECT_TRUE(hasDatabase(qvservice::liaisonEmail));
    EXPECT_EQ(client.queryCore("SELECT id FROM db_ttl").size(), 1U);
    EXPECT_EQ(installationRow()["needs_set"], 1);
}

TEST_F(InstallTest, UrgesAnUpdateOnlyWhereAStoreHasOne)
{
    restartOn("Linux", "0.1");
    EXPECT_TRUE(service.requests("activeVersions").empty());
    // Neither an empty answer nor a list that names the running version brings a prompt. The space
    // and the line break around the version must not spoil the match.
    for (const QString& versions : {QString(), "0.1, " + applicationVersion() + "\n"}) {
        restartOn("iOS 12", versions.toStdString());
        EXPECT_EQ(popups.alerts, QStringList());
    }

    restartOn("Android 9", "8.0,9.0");
    ASSERT_FALSE(service.requests("activeVersions").empty());
    EXPECT_THAT(service.requests("activeVersions").back().body, testing::EndsWith("?os=android"));
    EXPECT_EQ(popups.titles, QStringList{"Update Needed"});
    // Accepting the prompt leads to a message about the store. Once that is answered too, one
    // opened address and one logged action are expected.
    popups.answer(true);
    EXPECT_THAT(popups.openAlert(), Says("Play Store"));
    popups.answer();
    client.settle();
    EXPECT_EQ(client.device.openedUrls, QList<QUrl>{client.settings.androidStoreUrl});
    const Value action = backend.requests("logAction").at(0);
    EXPECT_EQ(action["action"], "Clicked Update Now");
    EXPECT_EQ(action["details"], "Versions: 8.0,9.0");
}

TEST_F(InstallTest, TheUpdatePromptWaitsForTheSignInAndItsSync)
{
    // Holds back the answer about versions, so that it arrives only after the sign-in has begun.
    service.stall("activeVersions");
    restartOn("iOS 12", "9.0");
    app().loginAction(email, password);
    client.settle();
    service.release();
    client.settle();
    // The versions are known by now, yet the question about the pin code is the one on screen. The
    // update prompt follows only after it is declined.
    ASSERT_THAT(popups.openAlert(), Says("pin code"));

    popups.answer(false);
    client.settle();
    EXPECT_EQ(popups.titles, (QStringList{"Alert", "Update Needed"}));
}

TEST_F(InstallTest, SendsTheTenOldestStoredLogEntriesOnceEachNewestFirst)
{
    client.goOffline();
    for (int entry = 1; entry <= 25; ++entry)
        app().logEntry(entry);
    // A version other than the running one shows that an entry is sent with the version it was
    // stored under.
    client.queryCore("UPDATE appLog SET version = '0.5'");

    // Two requests succeed and the third fails. Of the ten oldest entries, 10 and 9 go through and
    // 8 is refused, which ends the batch and leaves 25 - 2 = 23.
    service.failWith("appLog", "Busy", {.after = 2});
    client.goOnline();
    EXPECT_EQ(storedLogRows(), 23);
    client.restart();
    // The ten oldest are now 1 to 8, 11 and 12. All of them are sent, which leaves 23 - 10 = 13.
    EXPECT_EQ(storedLogRows(), 13);

    QList<int> sent;
    for (const Value& request : backend.requests("appLog")) {
        EXPECT_EQ(request["logData"]["version"], "0.5");
        sent.append(request["logData"]["data"]["entry"].toInt());
    }
    // Entry 8 appears twice because the refused attempt was recorded as a request too. It was
    // delivered once.
    EXPECT_EQ(sent, (QList<int>{10, 9, 8, 12, 11, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(InstallTest, ALogEntryHoldsNoSecretAndSurvivesAFailureAfterSignOut)
{
    client.window.newPin = "246813";
    client.signIn();
    const QString token = client.core().qvapi.token;
    // Nothing can be delivered, so the entries stay in the local table, where their text can be
    // examined.
    service.fail("appLog", qvservice::always);
    // One entry carries the token inside a text and the password hash under a key, so both places
    // have to be covered.
    app().logEntry(Value::list({"sent " + token, Value::record({{"password", md5(password)}})}));
    // The failing query adds the second of the two entries counted below.
    client.core().db.aquery("SELECT nothing FROM nowhere");
    client.signOut();

    const QString stored = json_encode(Value::list(client.queryCore("SELECT entry FROM appLog")));
    EXPECT_EQ(storedLogRows(), 2);
    EXPECT_THAT(stored, Says("signed in"));
    for (const QString& secret : {token, md5(password), QString("246813"), app().latestPin()->pin})
        EXPECT_FALSE(stored.contains(secret)) << secret;
}

} // namespace
} // namespace qv
