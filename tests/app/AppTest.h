#pragma once

#include "app/signin/UserDatabase.h"
#include "kit/InstallationTest.h"

#include <QFile>

namespace qv {

/// The bytes of a file, or none when it cannot be read.
inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Puts these bytes in place of a file's, as damage on the disk would.
inline void overwrite(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

/// One client, and the steps that the tests of signing in and out share.
struct AppTest : InstallationTest {
    QVApp& app() { return client.app(); }
    AuthLevel level() { return client.core().qvapi.authLevel; }
    bool hasDatabase(const QString& address = email)
    {
        return client.core().db.databaseExists(UserDatabase::getDbName(address));
    }

    /// Leaves the client at the form, with the user's data on the device and no connection.
    void syncThenGoOffline()
    {
        client.signIn();
        client.signOut();
        client.goOffline();
    }

    /// The message with which an attempt is turned down.
    QString refusal(const QString& address, const QString& secret, const std::optional<PinData>& pin = {})
    {
        client.trySignIn(address, secret, pin);
        EXPECT_FALSE(app().signedIn() || app().isSigningIn() || popups.isLoading());
        EXPECT_EQ(level(), AuthLevel::SignedOut);
        EXPECT_FALSE(client.core().db.hasConnection(UserDatabase::getDbName(address)));
        const QString message = popups.openAlert();
        popups.answer();
        return message;
    }

    void startRenamingAContact(const QString& name)
    {
        client.core().qvsync.edit([name](Edit& edit) {
            edit.update("contacts", 1, Value::record({{"last_name", name}}));
        });
    }
    void renameAContact(const QString& name)
    {
        startRenamingAContact(name);
        client.settle();
    }
    qint64 uncommitted() { return client.scalar("SELECT COUNT(*) FROM modified_records").integer(); }
    bool serverHasContact(const char* name)
    {
        return !service.rows("contacts", {{"last_name", name}}).empty();
    }
};

} // namespace qv
