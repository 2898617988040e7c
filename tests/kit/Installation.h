#pragma once

#include "app/Core.h"
#include "kit/Backend.h"
#include "kit/RecordingPopups.h"
#include "kit/TestDevice.h"
#include "kit/TestNetwork.h"
#include "kit/TestWindow.h"
#include "kit/Wait.h"
#include "platform/Storage.h"

#include <QTemporaryDir>

namespace qv {

/// A whole client without widgets, on a temporary folder, started and at its sign-in form. Several can share
/// one backend. Every step settles before it returns.
///
///     Backend backend;
///     Installation client(backend);
///     client.signIn();
///     EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM contacts"), 14);
class Installation {
public:
    explicit Installation(Backend& backend, TestDevice device = {});
    ~Installation();

    Settings settings;
    TestDevice device;
    TestWindow window;
    RecordingPopups popups;

    /// Valid until the next restart.
    Core& core() { return *_core; }
    QVApp& app() { return _core->app; }
    const Storage& storage() const { return _storage; }

    /// Signs in through to the end of the sync, and fails the test when that doesn't work. The PIN offer is
    /// taken if `window.newPin` is set. What was shown on the way stays in `popups`.
    void signIn(const QString& email = qvservice::managerEmail,
                const QString& password = qvservice::samplePassword);
    /// As `signIn`, for an attempt that may fail.
    void trySignIn(const QString& email, const QString& password, const std::optional<PinData>& pinData = {});
    void signOut();
    /// A full run, which must be accepted.
    void sync(bool forceFullSync = false);

    /// Cuts or restores this device's connection, and lets the ten seconds pass in which it notices.
    void goOffline() { _setConnected(false); }
    void goOnline() { _setConnected(true); }
    /// Cuts or restores it without the client knowing yet.
    void setConnected(bool connected);

    /// Ends the application wherever it stands, as a crash would, and starts it again.
    void restart();
    void quit();
    void launch();
    void settle() { _backend.settle(); }

    /// A statement on the user's database, or on the core database. It must succeed.
    Rows query(const Sql& sql);
    Rows queryCore(const Sql& sql);
    /// The first column of the first row on the user's database; absent when there is none.
    Value scalar(const Sql& sql);

private:
    void _setConnected(bool connected);

    Backend& _backend;
    QTemporaryDir _folder;
    Storage _storage;
    bool _isConnected = true;
    std::unique_ptr<TestNetwork> _network;
    std::unique_ptr<Core> _core;
};

} // namespace qv
