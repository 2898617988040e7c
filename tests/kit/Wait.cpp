/*
 * Turns the event loop by hand while a test waits for asynchronous work, either until a condition
 * holds or for a fixed number of turns.
 */
#include "kit/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace std::chrono_literals;

namespace qv {

bool waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(qEnvironmentVariableIsSet("CI") ? 120s : 30s);
    // A condition may turn true on another thread, with no event to say so.
    QTimer pulse;
    // Guarantees an event every 5 ms, so the blocking wait below can't sleep past the deadline.
    pulse.start(5ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside a running event loop, `processEvents` leaves deferred deletions pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void runDeferredCalls()
{
    constexpr int longestChain = 20;
    for (int turn = 0; turn < longestChain; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace qv
