#pragma once

#include "app/Core.h"
#include "kit/Backend.h"
#include "kit/TestDevice.h"
#include "kit/TestNetwork.h"
#include "kit/Wait.h"
#include "platform/Storage.h"

#include <QTemporaryDir>

namespace qv {

/// A client on a temporary folder, with or without widgets: the base of Installation and Journey, which
/// launch it in their constructors and quit it in their destructors. Every step settles before it returns.
class TestClient {
public:
    virtual ~TestClient() = default;

    Settings settings;
    TestDevice device;
    /// Sees each reply that reaches this device, across restarts, and whether the client reads it.
    TestNetwork::Watch watchReplies;

    /// Valid until the next restart.
    Core& core() { return *_core; }
    QVApp& app() { return _core->app; }
    const Storage& storage() const { return _storage; }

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
    virtual void settle() { _backend.settle(); }

    /// A statement on the user's database, or on the core database. It must succeed.
    Rows query(const Sql& sql);
    Rows queryCore(const Sql& sql);
    /// The first column of the first row on the user's database; absent when there is none.
    Value scalar(const Sql& sql);

protected:
    /// Keeps its files in `folder`, or in a temporary folder of its own when that is empty.
    TestClient(Backend& backend, TestDevice device, const QString& folder = {});

    /// Makes and starts the application, and ends it.
    virtual Core& _open(HttpClient& http) = 0;
    virtual void _close() = 0;

    Backend& _backend;

private:
    void _setConnected(bool connected);

    QTemporaryDir _folder;
    Storage _storage;
    bool _isConnected = true;
    std::unique_ptr<TestNetwork> _network;
    Core* _core = nullptr;
};

} // namespace qv
