#include "support/Guard.h"

#include <QCoreApplication>

namespace qv {

void callLater(Guard owner, Action action)
{
    if (!action)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner = std::move(owner), action = std::move(action)] {
            if (owner)
                action();
        },
        Qt::QueuedConnection);
}

} // namespace qv
