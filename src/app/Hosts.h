/*
 * Lets one object serve as both `ApiHost` and `SyncHost`, so that the layers beneath depend on
 * those two interfaces and not on the application's parts.
 */
#pragma once

#include "sync/ApiHost.h"
#include "sync/SyncHost.h"

namespace qv {

// A declaration has to do: `AppParts.h` includes this header and holds a `Hosts` by value, so
// including it here would be circular.
struct AppParts;

/// The application as the server client and the synchroniser see it. It only passes calls on.
class Hosts final : public ApiHost, public SyncHost {
public:
    // Only stores the reference, since `AppParts` is still under construction at this point.
    explicit Hosts(AppParts& app) : _app(app) {}

    QString installationId() const override;
    QString browserString() const override;
    qint64 deviceId() const override;
    void setDeviceId(qint64 deviceId) override;
    bool needsSetInstallation() const override;
    void installationWasSet() override;
    void renewDatabaseLifetime(const QString& syncDate) override;
    void showDeferredUpdatePrompt() override;
    void keepAwake(bool awake) override;

    bool isOffline() const override;
    bool signedIn() const override;
    void setActivity() override;
    void buildProfileAndContinue(Callback done) override;
    void dispatchLoginEvent() override;
    void stopSync() override;
    void signOut(Action signedOut) override;
    void abandonFirstSync(const QString& message) override;
    void setCallbackTimeoutCheck(Action callback, const QString& context) override;

    double& lastNCAlert() override;
    void reloadListViews() override;
    void clearQuickNotes() override;
    void removeRecentItem(const QString& obj, LocalId recordId) override;

    bool overlayIsOpen() const override;
    QString activeObject() const override;
    void refreshPage() override;
    void updateDBCounts() override;

private:
    // Not owned. This object is itself a member of those parts and so cannot outlive them.
    AppParts& _app;
};

} // namespace qv
