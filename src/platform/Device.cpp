/*
 * Derives facts about the device from its operating system's name, its pixel sizes and its
 * density. The checks build on the virtual methods, so an implementation that overrides
 * operatingSystem or capabilities changes their answers too.
 */
#include "platform/Device.h"

#include <QLocale>
#include <QSysInfo>
#include <QUrlQuery>

#include <cmath>

namespace qv {
namespace {

constexpr QStringView oldAppleSystem = u"iPhone OS";

} // namespace

QString applicationVersion()
{
    return QV_VERSION;
}

int densityClass(double screenDpi)
{
    // The lower bounds belong to the higher class: 199 gives 160, 200 and 279 give 240, and 280
    // gives 320.
    if (screenDpi < 200)
        return 160;
    return screenDpi < 280 ? 240 : 320;
}

QString Device::operatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QString Device::capabilities() const
{
    const QUrlQuery query{{"OS", operatingSystem()},
                          {"ARCH", QSysInfo::currentCpuArchitecture()},
                          {"L", QLocale().bcp47Name()},
                          {"R", QString("%1x%2").arg(screenSize().width()).arg(screenSize().height())},
                          {"DP", QString::number(qRound(screenDpi()))}};
    return query.toString(QUrl::FullyEncoded);
}

bool Device::isPhone() const
{
    // Pixels divided by dots per inch give inches: a window of 750 by 1334 at 326 dpi has a
    // diagonal of about 1530 pixels, or 4.7 inches, and counts as a phone.
    return std::hypot(applicationSize().width(), applicationSize().height()) / screenDpi() < 5;
}

bool Device::isApple() const
{
    return operatingSystem().contains(u"iOS") || operatingSystem().contains(oldAppleSystem);
}

bool Device::isAndroid() const
{
    return capabilities().contains(u"Android");
}

bool Device::isIOS7() const
{
    // In "iPhone OS 7.0" the version starts at index 10, right after the blank.
    return isApple() && operatingSystem().mid(10, 1) == u"7";
}

QString Device::manufacturer() const
{
    return isApple() ? "Apple" : "";
}

QString Device::deviceName() const
{
    const QString system = operatingSystem();
    // Skips the system's own name, since the "iPhone" in "iPhone OS" would otherwise be found as
    // the model. "iPhone OS 7.0 iPhone4,1" gives "iPhone4,1".
    const qsizetype from = system.startsWith(oldAppleSystem) ? oldAppleSystem.size() : 0;
    for (const char* model : {"iPhone", "iPad", "iPod"}) {
        if (const qsizetype position = system.indexOf(model, from); position >= 0 && isApple())
            return system.mid(position);
    }
    return {};
}

} // namespace qv
