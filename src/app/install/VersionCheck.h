#pragma once

#include "app/AppState.h"
#include "app/Services.h"

namespace qv {

class AppLog;
class InstallationRecord;

/// Asks the server which versions it still supports, and urges the user to update when this one is not among
/// them. Only on the platforms that have a store; a failed request is ignored.
class VersionCheck : private CallbackOwner {
public:
    VersionCheck(const Services& services, const AppState& state, AppLog& log,
                 const InstallationRecord& installation);

    void start();
    /// Shows the prompt, if it was held back because a sign-in or a sync was under way.
    void showDeferredPrompt();

private:
    void _compare(const QString& reply);
    void notifyNeedsUpdate();
    void _openStore();

    const Services& _services;
    const AppState& _state;
    AppLog& _log;
    const InstallationRecord& _installation;
    QStringList _currentVersions;
    bool _needsNotifyUpdate = false;
};

} // namespace qv
