#include "shell/SystemDevice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

namespace qv {

SystemDevice::SystemDevice(const std::optional<DevicePreset>& preset)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    _screen = preset.value_or(DevicePreset{screen->size(), screen->physicalDotsPerInch()});
    // A monitor gets a window the size of a tablet; a smaller screen is filled.
    _firstSize =
        preset ? preset->size : (tabletPreset.size * getScaledSize(1)).boundedTo(screen->availableSize());
}

QSize SystemDevice::applicationSize() const
{
    return _window ? _window->size() : _firstSize;
}

void SystemDevice::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void SystemDevice::requestExit()
{
    QCoreApplication::quit();
}

} // namespace qv
