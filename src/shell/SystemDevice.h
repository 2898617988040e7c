#pragma once

#include "platform/Device.h"
#include "shell/CommandLine.h"
#include "shell/SleepInhibitor.h"

#include <QPointer>
#include <QWidget>

namespace qv {

/// The machine that the application really runs on. A preset replaces the facts of its screen.
class SystemDevice final : public Device {
public:
    explicit SystemDevice(const std::optional<DevicePreset>& preset);

    /// From now on the application's size is this window's.
    void attach(QWidget* window) { _window = window; }

    double screenDpi() const override { return _screen.dpi; }
    QSize screenSize() const override { return _screen.size; }
    QSize applicationSize() const override;

    void keepAwake(bool awake) override { _sleep.setInhibited(awake); }
    void openUrl(const QUrl& url) override;
    void requestExit() override;

private:
    DevicePreset _screen;
    QSize _firstSize;
    QPointer<QWidget> _window;
    SleepInhibitor _sleep;
};

} // namespace qv
