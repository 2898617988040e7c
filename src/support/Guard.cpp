#include "support/Guard.h"

#include <QCoreApplication>

#include <atomic>

namespace qv {
namespace {

/// Of the whole process, as the event queue that holds the calls is: whatever installation deferred a call,
/// nothing is at rest until it has had its turn. Atomic, so that a count read or changed on any thread holds.
std::atomic<int> deferredCalls = 0;

} // namespace

void callLater(Guard owner, Action action)
{
    if (!action)
        return;
    ++deferredCalls;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner = std::move(owner), action = std::move(action)] {
            --deferredCalls;
            if (owner)
                action();
        },
        Qt::QueuedConnection);
}

int pendingDeferredCalls()
{
    return deferredCalls;
}

} // namespace qv
