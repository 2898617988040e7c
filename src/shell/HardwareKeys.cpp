/*
 * Turns raw key events into back, menu and search actions. A press is only noted in `_held` and
 * `_heldCode`; the action runs at the release that matches it, through `_handleButtons`. What
 * happens then depends on the alert, the overlay and the view that are up at that moment.
 */
#include "shell/HardwareKeys.h"

#include "app/QVApp.h"
#include "screens/ScreenTable.h"
#include "widgets/Context.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace qv {

HardwareKeys::HardwareKeys(const Context& context) : QObject(&context.window), _context(context)
{
    // The native window gets key events before Qt passes them to the focused widget.
    // `windowHandle` is null until the window has been created.
    context.window.windowHandle()->installEventFilter(this);
}

HardwareKeys::Key HardwareKeys::_keyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Back:
    case Qt::Key_Escape: return Key::Back;
    case Qt::Key_Menu: return Key::Menu;
    case Qt::Key_Search: return Key::Search;
    case Qt::Key_F: return event.modifiers() == Qt::ControlModifier ? Key::Search : Key::None;
    default: return Key::None;
    }
}

bool HardwareKeys::eventFilter(QObject*, QEvent* event)
{
    const bool pressed = event->type() == QEvent::KeyPress;
    // An input's cut-and-paste menu keeps its own Escape.
    if ((!pressed && event->type() != QEvent::KeyRelease) || QApplication::activePopupWidget())
        return false;

    const auto& key = *static_cast<QKeyEvent*>(event);
    if (pressed && _keyOf(key) != Key::None) {
        _held = _keyOf(key);
        _heldCode = key.key();
        return true;
    }
    // The release is matched by key code, not by `_keyOf`: if Ctrl is let go before F, the F alone
    // would count as no key.
    if (_held == Key::None || key.key() != _heldCode)
        return false;
    // Auto-repeat can send releases while the key is still down; they are swallowed without
    // acting.
    if (!pressed && !key.isAutoRepeat())
        _handleButtons(std::exchange(_held, Key::None));
    return true;
}

void HardwareKeys::_handleButtons(Key key)
{
    if (key == Key::Back)
        _back();
    else if (key == Key::Menu)
        _context.tabs.activeView()->handleMenuKey();
    else
        _search();
}

void HardwareKeys::_back()
{
    // An alert takes the key even if it may not be closed by it, so the view beneath stays put.
    if (QVAlertBox* alert = _context.popups.activeAlert()) {
        if (alert->closeOnBackKey)
            alert->answer(true);
    } else if (!_context.tabs.activeView()->handleBackKey()) {
        _context.tabs.popView();
    }
}

void HardwareKeys::_search()
{
    QVTabbedViewNavigator& tabs = _context.tabs;
    const bool covered = _context.popups.activeOverlay() || _context.popups.activeAlert();
    if (!_context.App.signedIn() || covered || tabs.activeView()->kind == ScreenKind::Dashboard)
        return;
    // Home may already show a dashboard, so the active view is looked at again after the switch.
    tabs.selectTab(Tab::Home);
    // A second dashboard over the first could never be left: the back key stays on a dashboard.
    if (tabs.activeView()->kind == ScreenKind::Dashboard) {
        tabs.selectedNavigator().focusSearch();
        return;
    }
    tabs.activeView()->askToLeave([&tabs] {
        tabs.selectedNavigator().pushView(viewClassOf(ScreenId::Dashboard));
        tabs.selectedNavigator().focusSearch();
    });
}

} // namespace qv
