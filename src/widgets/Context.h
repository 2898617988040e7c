#pragma once

class QWidget;

namespace qv {

class Clock;
class Controllers;
class Dbhandler;
class Device;
class MainDm;
class PopupService;
class QVAPI;
class QVApp;
class QVSync;
class QVTabbedViewNavigator;
struct Identity;
struct Settings;

/// The one instance of each service, for widgets and screens. All of them outlive every widget.
struct Context {
    QVApp& App;
    Dbhandler& db;
    MainDm& dm;
    QVAPI& qvapi;
    QVSync& qvsync;
    Controllers& controllers;
    Identity& identity;
    Clock& clock;
    Device& device;
    const Settings& settings;
    PopupService& popups;
    QVTabbedViewNavigator& tabs;
    QWidget& window;

    static constexpr int viewPadding = 10;
    static constexpr int viewPaddingDouble = 2 * viewPadding;

    /// From the window's present size.
    bool isPhone() const;
    /// The window's width less the padding of screens.
    int appWidth() const;
    int getPercentWidth(double percent, bool lessMargins = false) const;
};

/// The running application's context. There is one window at a time, and no widget without it.
Context& injectContext();

/// For the shell: `context` serves until it is replaced or withdrawn with null.
void provideContext(Context* context);

} // namespace qv
