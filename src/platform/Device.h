#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

namespace qv {

/// The version that the application's package declares.
QString applicationVersion();

/// 160, 240 or 320: the class under which the interface is laid out on a screen of that density.
int densityClass(double screenDpi);

/// Facts about the device and the services it offers. The shell implements it for the real one.
class Device {
public:
    virtual ~Device() = default;

    virtual QString operatingSystem() const;
    /// What the platform says of itself, as the fields of a URL query.
    virtual QString capabilities() const;
    virtual double screenDpi() const = 0;
    /// In pixels.
    virtual QSize screenSize() const = 0;
    /// The size of the application's window now, in pixels.
    virtual QSize applicationSize() const = 0;

    /// Keeps the device from going to sleep, or lets it again.
    virtual void keepAwake(bool awake) = 0;
    /// Hands a telephone, e-mail, maps or store link to the application that the user has for it.
    virtual void openUrl(const QUrl& url) = 0;
    /// Asks the platform to end the application; a listener may refuse.
    virtual void requestExit() = 0;

    int runtimeDPI() const { return densityClass(screenDpi()); }
    /// A size given for 160 dpi, in pixels.
    double getScaledSize(double size) const { return size * runtimeDPI() / 160; }
    /// The window's diagonal is under five inches.
    bool isPhone() const;
    bool isApple() const;
    bool isAndroid() const;
    bool isIOS7() const;
    /// Known for Apple devices only; otherwise empty.
    QString manufacturer() const;
    QString deviceName() const;
};

} // namespace qv
