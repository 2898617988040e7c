#include "app/AppTest.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace qv {
namespace {

testing::AssertionResult begins(const QString& shown, const QString& part)
{
    return testing::AssertionResult(shown.startsWith(part)) << "shown: " << shown.toStdString();
}

/// A key file that is there but cannot be read sets nothing aside: the client names it, and goes on once it
/// can be read. The user's data is there all along.
struct KeyFileTest : AppTest {
    const QString keys = client.storage().configDirectory() + "/keys.ini";
    const QString cannotRead = "Cannot read the key file " + keys + ": ";
    QByteArray kept;

    KeyFileTest()
    {
        client.signIn();
        renameAContact("Quill");
        client.signOut();
        kept = contentOf(keys);
    }

    // A folder in its place fails to open whoever runs the test, as a file would that the disk cannot read.
    void makeAFolder() { ASSERT_TRUE(QFile::remove(keys) && QDir().mkdir(keys)); }
    void takeAwayPermission() { ASSERT_TRUE(QFile::setPermissions(keys, {})); }
    void putBack()
    {
        if (QFileInfo(keys).isDir()) {
            ASSERT_TRUE(QDir().rmdir(keys));
        }
        QFile::setPermissions(keys, QFile::ReadOwner | QFile::WriteOwner);
        overwrite(keys, kept);
    }

    QStringList setAside() { return client.storage().fileNames().filter(".unreadable"); }
    /// What stands at the file's place.
    QByteArray atItsPlace()
    {
        return QFileInfo(keys).isDir() ? "a folder" : QFile::exists(keys) ? contentOf(keys) : "nothing";
    }
    void expectTheDataThere()
    {
        ASSERT_TRUE(app().signedIn());
        EXPECT_EQ(client.scalar("SELECT last_name FROM contacts WHERE id = 1"), "Quill");
        EXPECT_EQ(setAside(), QStringList());
    }

    testing::AssertionResult alerts(const QString& part)
    {
        const QString shown = popups.openAlert();
        popups.answer();
        return begins(shown, part);
    }

    /// The start stops at the message, offers to try again, and goes on once the file can be read.
    void stopsTheStartUntilItIsBack(const std::function<void()>& cause)
    {
        client.quit();
        const QStringList before = client.storage().fileNames();
        cause();
        client.launch();
        EXPECT_TRUE(alerts(cannotRead));
        EXPECT_TRUE(begins(client.window.startFailure, cannotRead));
        EXPECT_FALSE(app().verified() || client.window.loginForm);

        app().retryStart();
        EXPECT_TRUE(alerts(cannotRead));
        EXPECT_FALSE(app().verified() || client.window.loginForm);
        EXPECT_EQ(client.storage().fileNames(), before);

        putBack();
        app().retryStart();
        EXPECT_EQ(popups.openAlert(), "");
        EXPECT_TRUE(app().verified() && client.window.loginForm);
        client.goOffline();
        client.signIn();
        expectTheDataThere();
    }
};

TEST_F(KeyFileTest, AFolderInItsPlaceStopsTheStartUntilTheFileIsBack)
{
    stopsTheStartUntilItIsBack([this] { makeAFolder(); });
}

TEST_F(KeyFileTest, AFileThatIsNotTheUsersStopsTheStartUntilItIs)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its mode";
    stopsTheStartUntilItIsBack([this] { takeAwayPermission(); });
}

// The file is read again at each sign-in, and made only at the start, where the data that lost keys opened is
// set aside and the user told so: a sign-in that made new keys would set the data aside without a word.
TEST_F(KeyFileTest, ASignInNamesAKeyFileThatCannotBeReadAndWorksOnceItCan)
{
    const QString damaged = "The key file " + keys + " is damaged.";
    const struct {
        const char* fault;
        std::function<void()> cause;
        QString says;
    } faults[] = {
        {"a folder", [this] { makeAFolder(); }, cannotRead},
        {"removed", [this] { ASSERT_TRUE(QFile::remove(keys)); }, cannotRead},
        {"empty", [this] { overwrite(keys, ""); }, damaged},
    };
    for (const auto& [fault, cause, says] : faults) {
        SCOPED_TRACE(fault);
        cause();
        const QByteArray left = atItsPlace();
        EXPECT_TRUE(begins(refusal(email, password), says));
        client.goOffline();
        EXPECT_TRUE(begins(refusal(email, password), says));
        client.goOnline();
        EXPECT_EQ(atItsPlace(), left);
        putBack();
        client.signIn();
        expectTheDataThere();
        client.signOut();
    }
    client.restart();
    EXPECT_EQ(popups.alerts, QStringList());
    EXPECT_EQ(setAside(), QStringList());
}

/// Each write to a file fails, as on a full disk, until the scope ends.
struct NoRoom {
    rlimit before{};
    void (*signal)(int) = nullptr;

    NoRoom() : signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoom()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signal);
    }
};

TEST_F(KeyFileTest, ANewInstallationOnAFullDiskStartsOnceThereIsRoom)
{
    client.quit();
    for (const QString& file : client.storage().fileNames())
        ASSERT_TRUE(QFile::remove(client.storage().path(file)));
    ASSERT_TRUE(QFile::remove(keys));
    {
        const NoRoom full;
        client.launch();
    }
    EXPECT_TRUE(alerts("Cannot make the key file " + keys + ": "));
    EXPECT_FALSE(app().verified() || QFile::exists(keys));

    app().retryStart();
    EXPECT_EQ(popups.openAlert(), "");
    EXPECT_TRUE(app().verified() && client.window.loginForm);
    client.signIn();
    EXPECT_TRUE(app().signedIn());
}

} // namespace
} // namespace qv
