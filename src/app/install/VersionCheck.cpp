/*
 * Fetches the versions that the server lists for this platform and looks for the running one among
 * them. When it is missing, the user is asked at once, or a flag is set for `showDeferredPrompt`
 * if a sign-in or a sync is running. The answer is logged with the installation's id, and a yes
 * leads to the store.
 */
#include "app/install/VersionCheck.h"

#include "app/install/AppLog.h"
#include "app/install/InstallationRecord.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "support/Popups.h"
#include "sync/QVAPI.h"
#include "sync/QVSync.h"

#include <QRegularExpression>

namespace qv {
namespace {

constexpr Milliseconds timeout{15000};

constexpr char outOfDate[] =
    "This version of QuorVane Mobile is out of date. We strongly recommend you update "
    "to the latest version.";
constexpr char playStoreAdvice[] = "You will be taken to the Android Market/Play Store to update the "
                                   "application. If prompted, please choose "
                                   "'Complete action using Play Store', then click the 'Update' button.";

} // namespace

VersionCheck::VersionCheck(const Services& services, const AppState& state, AppLog& log,
                           const InstallationRecord& installation)
    : _services(services), _state(state), _log(log), _installation(installation)
{}

void VersionCheck::start()
{
    const Device& device = _services.device;
    if (!device.isAndroid() && !device.isApple())
        return;
    const QString platform = device.isAndroid() ? "android" : "ios";
    _services.http.send({.url = QUrl(_services.settings.urlBase + "activeVersions/?os=" + platform),
                         .contentType = QVAPI::contentType,
                         .idleTimeout = timeout},
                        guarded(this, [this](const ResponseOf<QByteArray>& reply) {
                            if (!reply.error)
                                _compare(QString::fromUtf8(reply.data).trimmed());
                        }));
}

void VersionCheck::showDeferredPrompt()
{
    if (_needsNotifyUpdate)
        notifyNeedsUpdate();
}

void VersionCheck::_compare(const QString& reply)
{
    // Splits at a comma with or without one space after it, so "4.1, 4.2,4.3" gives three entries.
    // Entries are compared whole: "4.1" does not match "4.10".
    _currentVersions = reply.split(QRegularExpression(", ?"));
    // Splitting an empty text gives one empty entry, in which no version would be found. Without
    // the separate test an empty reply would prompt the user.
    if (reply.isEmpty() || _currentVersions.contains(applicationVersion()))
        return;
    if (_state.isSigningIn || _services.qvsync.isRunning())
        _needsNotifyUpdate = true;
    else
        notifyNeedsUpdate();
}

void VersionCheck::notifyNeedsUpdate()
{
    // Cleared before the box opens, so that a later `showDeferredPrompt` does not ask again for
    // the same finding.
    _needsNotifyUpdate = false;
    const auto answered = guarded(this, [this](bool update) {
        _log.logAction(update ? "Clicked Update Now" : "Clicked Skip Update",
                       "Versions: " + _currentVersions.join(u','), _installation.installationId());
        if (update)
            _openStore();
    });
    _services.popups.confirm(outOfDate, "Update Needed", answered, "Update Now", "Skip");
}

void VersionCheck::_openStore()
{
    // Apple devices go straight to the store. On Android the advice comes first, and the store
    // opens from the alert's callback.
    if (!_services.device.isAndroid())
        return _services.device.openUrl(QUrl(_services.settings.appleStoreUrl));
    _services.popups.alert(playStoreAdvice, "Alert", guarded(this, [this] {
                               _services.device.openUrl(QUrl(_services.settings.androidStoreUrl));
                           }));
}

} // namespace qv
