/*
 * Forwards the calls of the server client and the synchroniser to the part or service that deals
 * with them. It keeps no state of its own: answers are read from the parts at the time of the
 * call.
 */
#include "app/Hosts.h"

#include "app/AppParts.h"
#include "app/AppWindow.h"
#include "app/install/DatabaseLifetimes.h"
#include "platform/Device.h"
#include "support/Values.h"
#include "sync/QVSync.h"

namespace qv {

QString Hosts::installationId() const
{
    return _app.installation.installationId();
}

QString Hosts::browserString() const
{
    return _app.installation.browserString();
}

qint64 Hosts::deviceId() const
{
    return _app.installation.deviceId();
}

void Hosts::setDeviceId(qint64 deviceId)
{
    _app.installation.setDeviceId(deviceId);
}

bool Hosts::needsSetInstallation() const
{
    return _app.installation.needsSetInstallation;
}

void Hosts::installationWasSet()
{
    // Clears the flag through the record's own method instead of assigning the field that
    // `needsSetInstallation` reads.
    _app.installation.storeNeedsSet(false);
}

void Hosts::renewDatabaseLifetime(const QString& syncDate)
{
    // The helper lives for this one call. The id is taken from the current profile, so the profile
    // must still be that of the user whose database is renewed.
    DatabaseLifetimes(_app.services.db).renew(toId(_app.services.identity.profile["ttlid"]), syncDate);
}

void Hosts::showDeferredUpdatePrompt()
{
    _app.versionCheck.showDeferredPrompt();
}

void Hosts::keepAwake(bool awake)
{
    _app.services.device.keepAwake(awake);
}

bool Hosts::isOffline() const
{
    return _app.state.isOffline;
}

bool Hosts::signedIn() const
{
    return _app.state.signedIn;
}

void Hosts::setActivity()
{
    _app.timers.setActivity();
}

void Hosts::buildProfileAndContinue(Callback done)
{
    _app.profileBuilder.buildProfileAndContinue(std::move(done));
}

void Hosts::dispatchLoginEvent()
{
    // A run that ends during a sign-out must not bring the session back.
    if (signedIn())
        reloadListViews();
}

void Hosts::stopSync()
{
    _app.services.qvsync.stop();
}

void Hosts::signOut(Action signedOut)
{
    _app.signOut.signOut(std::move(signedOut));
}

// Signs out first; the database is removed and the message shown only in the callback. The lambda
// copies `message`, because the caller's string may be gone by then. A sign-out already under way
// ignores this one with its callback, so neither step runs then.
void Hosts::abandonFirstSync(const QString& message)
{
    signOut([this, message] {
        _app.userDatabase.removeUserDB();
        _app.services.popups.alert(message, "Error");
    });
}

void Hosts::setCallbackTimeoutCheck(Action callback, const QString& context)
{
    _app.watchdog.setCallbackTimeoutCheck(std::move(callback), context);
}

// Hands out the session's own value, so an assignment by the caller changes the session directly.
double& Hosts::lastNCAlert()
{
    return _app.state.session.lastNCAlert;
}

// Goes through the model hooks, which keeps this class independent of the controllers.
void Hosts::reloadListViews()
{
    _app.services.models.loadListViews();
}

void Hosts::clearQuickNotes()
{
    _app.services.models.clearQuickNotes();
}

void Hosts::removeRecentItem(const QString& obj, LocalId recordId)
{
    _app.recentItems.removeRecentItem(obj, recordId);
}

bool Hosts::overlayIsOpen() const
{
    return _app.services.window.overlayIsOpen();
}

QString Hosts::activeObject() const
{
    return _app.services.window.activeObject();
}

void Hosts::refreshPage()
{
    _app.services.window.refreshPage();
}

void Hosts::updateDBCounts()
{
    _app.services.window.updateDBCounts();
}

} // namespace qv
