/*
 * Keeps the screen saver off over D-Bus while that is wanted. `_reconcile` compares `_wanted` with
 * the held `_cookie` and sends the call that brings them together; `Inhibit` answers later, so
 * `_asking` keeps a second request from going out meanwhile.
 */
#include "shell/SleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusPendingReply>

namespace qv {
namespace {

QDBusPendingCall callScreenSaver(const char* method, const QVariantList& arguments)
{
    constexpr char service[] = "org.freedesktop.ScreenSaver";
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

void SleepInhibitor::setInhibited(bool inhibited)
{
    _wanted = inhibited;
    // Asking for a session bus that is not there would start one.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        _reconcile();
}

void SleepInhibitor::_reconcile()
{
    if (_asking || _wanted == _cookie.has_value())
        return;
    if (!_wanted) {
        callScreenSaver("UnInhibit", {*std::exchange(_cookie, std::nullopt)});
        return;
    }
    _asking = true;
    auto* call = new QDBusPendingCallWatcher(callScreenSaver("Inhibit", {"QuorVane", "Synchronizing"}), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        _asking = false;
        // If the wish was withdrawn during the wait, the second `_reconcile` hands the new cookie
        // straight back. After an error there is no cookie, and the next `setInhibited(true)` asks
        // again.
        if (const QDBusPendingReply<uint> reply = *call; reply.isValid()) {
            _cookie = reply.value();
            _reconcile();
        }
    });
}

} // namespace qv
