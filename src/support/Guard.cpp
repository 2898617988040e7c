#include "support/Guard.h"

#include <QCoreApplication>

namespace qv {
namespace {

/// Main thread only, as are the calls themselves.
int deferredCalls = 0;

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
