#pragma once

#include "kit/Recorded.h"
#include "platform/Device.h"

#include <QList>

namespace qv {

/// A phone whose facts a test sets and whose services it reads back.
struct TestDevice : Device {
    QString system = "Linux";
    double dpi = 240;
    QSize size{480, 800};

    bool isAwake = false;
    bool exitRequested = false;
    Recorded<QList<QUrl>> openedUrls;

    QString operatingSystem() const override { return system; }
    double screenDpi() const override { return dpi; }
    QSize screenSize() const override { return size; }
    QSize applicationSize() const override { return size; }
    void keepAwake(bool awake) override { isAwake = awake; }
    void openUrl(const QUrl& url) override { openedUrls.append(url); }
    void requestExit() override { exitRequested = true; }
};

} // namespace qv
