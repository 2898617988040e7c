/*
 * Passes each call of the public controller on to the part that does the work. The parts live on
 * the heap behind one pointer, so the header needs only their forward declaration.
 */
#include "app/QVApp.h"

#include "app/AppParts.h"
#include "platform/Device.h"

namespace qv {

QVApp::QVApp(const Services& services) : _parts(std::make_unique<AppParts>(services)) {}

// Defined here because destroying the pointer needs the complete `AppParts`, which the header only
// declares.
QVApp::~QVApp() = default;

void QVApp::start()
{
    // Both calls need the surrounding services to be complete, which is why they are not made in
    // the constructor.
    _parts->connectivity.startNetworkMonitor();
    _parts->startup.schedule();
}

bool QVApp::verified() const
{
    return _parts->startup.verified();
}

void QVApp::retryStart()
{
    _parts->startup.retry();
}

QString QVApp::versionNo()
{
    return applicationVersion();
}

void QVApp::exit()
{
    _parts->services.device.requestExit();
}

std::optional<PinData> QVApp::latestPin() const
{
    return _parts->pins.latest();
}

void QVApp::loginAction(const QString& email, const QString& password, const std::optional<PinData>& pinData)
{
    _parts->signIn.loginAction(email, password, pinData);
}

bool QVApp::isSigningIn() const
{
    return _parts->state.isSigningIn;
}

bool QVApp::signedIn() const
{
    return _parts->state.signedIn;
}

void QVApp::openSetupPin(Callback done)
{
    _parts->pins.openSetupPin(std::move(done));
}

void QVApp::signOut(Action signedOut)
{
    _parts->signOut.signOut(std::move(signedOut));
}

Session& QVApp::session()
{
    return _parts->state.session;
}

bool QVApp::isOffline() const
{
    return _parts->state.isOffline;
}

void QVApp::setActivity()
{
    _parts->timers.setActivity();
}

QList<RecentItem>& QVApp::recentItems()
{
    // The live list and not a copy, so labels written by the caller stay in the entries.
    return _parts->recentItems.entries;
}

void QVApp::setRecentItem(const QString& obj, LocalId recordId)
{
    _parts->recentItems.setRecentItem(obj, recordId);
}

void QVApp::removeRecentItem(const QString& obj, LocalId recordId)
{
    _parts->recentItems.removeRecentItem(obj, recordId);
}

void QVApp::logEntry(const Value& entry)
{
    _parts->log.logEntry(entry);
}

void QVApp::sendAppLog()
{
    _parts->log.sendAppLog();
}

Log& QVApp::log()
{
    return _parts->log;
}

// Returns the same object as `syncHost`, seen through the other interface. It belongs to the parts
// and lives as long as they do.
ApiHost& QVApp::apiHost()
{
    return _parts->hosts;
}

SyncHost& QVApp::syncHost()
{
    return _parts->hosts;
}

} // namespace qv
