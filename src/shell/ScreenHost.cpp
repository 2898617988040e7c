/*
 * Passes requests from the application's logic on to the tabs, the active view and the pop-ups.
 * Methods meant for one kind of screen cast the active view first; `qobject_cast` gives null for
 * another class, and for no view at all, so a request that arrives while a different screen is up
 * is dropped.
 */
#include "shell/ScreenHost.h"

#include "screens/ScreenTable.h"
#include "screens/SearchView.h"
#include "screens/SettingsView.h"
#include "screens/signin/LoginView.h"
#include "screens/signin/PinDialog.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

namespace qv {

ScreenHost::ScreenHost(QVTabbedViewNavigator& tabs, PopupService& popups) : _tabs(tabs), _popups(popups) {}

void ScreenHost::setupLoginForm(bool allowPin, const QString& email)
{
    if (auto* login = qobject_cast<LoginView*>(_tabs.activeView()))
        login->setupChildren(allowPin, email);
}

void ScreenHost::showStartFailure(const QString& message)
{
    if (auto* login = qobject_cast<LoginView*>(_tabs.activeView()))
        login->showStartFailure(message);
}

void ScreenHost::focusPassword()
{
    if (auto* login = qobject_cast<LoginView*>(_tabs.activeView()))
        login->focusPassword();
}

void ScreenHost::askForPin(PinEntered entered)
{
    PinDialog::open(_popups, std::move(entered));
}

void ScreenHost::pushDashboard(Action shown)
{
    // On another tab nothing is pushed, but `shown` still runs, at once, so what the caller put
    // there is not lost.
    if (_tabs.selectedTab() == Tab::Home)
        _tabs.pushView(viewClassOf(ScreenId::Dashboard), {}, std::move(shown));
    else
        callIfSet(shown);
}

void ScreenHost::setupDashboard()
{
    if (auto* dashboard = qobject_cast<SearchView*>(_tabs.activeView()))
        dashboard->setupUI();
}

void ScreenHost::emptyViews(Action emptied)
{
    _tabs.emptyViews();
    callIfSet(emptied);
}

void ScreenHost::setConnectionStatus()
{
    _tabs.setConnectionStatus();
}

void ScreenHost::refreshPage()
{
    _tabs.activeView()->refreshPage();
}

void ScreenHost::updateDBCounts()
{
    // The dashboard updates just its counts, while the settings screen is refreshed as a page.
    // Other screens are left as they are.
    if (auto* dashboard = qobject_cast<SearchView*>(_tabs.activeView()))
        dashboard->updateDBCounts();
    else if (auto* settings = qobject_cast<SettingsView*>(_tabs.activeView()))
        settings->refreshPage();
}

void ScreenHost::pushRecordView(const QString& obj, const Value& record)
{
    _tabs.pushView(getViewClassByObject(obj), record);
}

const QObject* ScreenHost::activeView() const
{
    return _tabs.activeView();
}

QString ScreenHost::activeObject() const
{
    return _tabs.activeView() ? _tabs.activeView()->obj : QString();
}

QString ScreenHost::activeScreenName() const
{
    // The class name carries its namespace, which is cut off: `qv::LoginView` gives `LoginView`.
    return activeView() ? QString(activeView()->metaObject()->className()).section("::", -1) : QString();
}

bool ScreenHost::overlayIsOpen() const
{
    return _popups.activeOverlay() != nullptr;
}

} // namespace qv
