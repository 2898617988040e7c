/*
 * Arms a one-shot timer that logs the overdue context and then runs the callback.
 */
#include "app/session/Watchdog.h"

#include "app/install/AppLog.h"

namespace qv {

void Watchdog::setCallbackTimeoutCheck(Action callback, const QString& context)
{
    // The log's status is captured on arming, so the entry shows how things stood then.
    _timer.startOnce(delay, [this, callback, context, status = _log.status()] {
        if (!_state.signedIn)
            return;
        _log.logEntry(QString("[callback check] %1 after %2").arg(context, QString::number(delay.count())));
        _log.logEntry(status);
        callIfSet(callback);
    });
}

} // namespace qv
