#include "widgets/navigation/QVTabbedViewNavigator.h"

#include "widgets/navigation/TabButton.h"

#include <QBoxLayout>
#include <QStackedLayout>

namespace qv {
namespace {
/// Below this height, as on a phone turned sideways, the tab bar gives the screens more room.
constexpr Dp shortWindow{440};
} // namespace

QVTabbedViewNavigator::QVTabbedViewNavigator() : _navigators(new QStackedLayout), _tabBar(new QWidget)
{
    theme::setStyleName(_tabBar, "tabBar");
    auto* row = new QHBoxLayout(_tabBar);
    row->setContentsMargins(margins(space::xs, 0));
    row->setSpacing(0);
    row->addStretch();
    row->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(_navigators, 1);
    column->addWidget(_tabBar);
}

QVViewNavigator& QVTabbedViewNavigator::addTab(const QString& key, const QString& label, ViewClass firstView)
{
    auto* navigator = new QVViewNavigator(key, std::move(firstView));
    const auto tab = Tab(_navigators->addWidget(navigator));
    connect(navigator, &QVViewNavigator::activeViewChanged, this, &QVTabbedViewNavigator::_updateTabBar);

    auto* button = new TabButton(key, label);
    button->setCompact(height() < shortWindow);
    _buttons.append(button);
    static_cast<QHBoxLayout*>(_tabBar->layout())->insertWidget(int(_buttons.size()), button, 1);
    connect(button, &TabButton::clicked, this, [this, tab] { _tabTapped(tab); });
    return *navigator;
}

Tab QVTabbedViewNavigator::selectedTab() const
{
    return Tab(_navigators->currentIndex());
}

void QVTabbedViewNavigator::selectTab(Tab tab)
{
    if (tab == selectedTab() && activeView())
        return;
    // Otherwise the focus would move on to the new tab's search input, and raise the soft keyboard.
    if (selectedNavigator().isAncestorOf(window()->focusWidget()))
        window()->setFocus();
    _navigators->setCurrentIndex(int(tab));
    selectedNavigator().activate();
    _updateTabBar();
}

QVViewNavigator& QVTabbedViewNavigator::navigator(Tab tab) const
{
    return *static_cast<QVViewNavigator*>(_navigators->widget(int(tab)));
}

Screen* QVTabbedViewNavigator::activeView() const
{
    return _buttons.isEmpty() ? nullptr : selectedNavigator().activeView();
}

Screen* QVTabbedViewNavigator::unsavedView() const
{
    // Only the top screens can hold edits: a covered screen has been released.
    for (int index = 0; index < _navigators->count(); ++index) {
        Screen* view = navigator(Tab(index)).activeView();
        if (view && view->hasUnsavedChanges())
            return view;
    }
    return nullptr;
}

void QVTabbedViewNavigator::pushView(ViewClass viewClass, const Value& data, Action shown)
{
    std::optional<FromView> fromView;
    if (const Screen* view = activeView())
        fromView = FromView{view->kind, view->obj};
    selectedNavigator().pushView(std::move(viewClass), data, std::move(fromView));
    if (shown)
        callLater(this, std::move(shown));
}

void QVTabbedViewNavigator::popView()
{
    selectedNavigator().popView();
}

void QVTabbedViewNavigator::emptyViews()
{
    // The first tab is cut back before it is selected, so that no screen of the user's wakes up again.
    navigator(Tab::Home).popToFirstView();
    navigator(Tab::Home).clearSearch();
    selectTab(Tab::Home);
    for (int index = int(Tab::Home) + 1; index < _navigators->count(); ++index) {
        navigator(Tab(index)).popAll();
        navigator(Tab(index)).clearSearch();
    }
}

void QVTabbedViewNavigator::setConnectionStatus()
{
    for (int index = 0; index < _navigators->count(); ++index)
        navigator(Tab(index)).setConnectionStatus();
}

void QVTabbedViewNavigator::resizeEvent(QResizeEvent*)
{
    for (TabButton* button : std::as_const(_buttons))
        button->setCompact(height() < shortWindow);
}

void QVTabbedViewNavigator::_tabTapped(Tab tab)
{
    if (tab != selectedTab())
        selectTab(tab);
    else if (tab != Tab::Home) // The first screen there is the sign-in screen.
        activeView()->askToLeave([this] { selectedNavigator().popToFirstView(); });
}

void QVTabbedViewNavigator::_updateTabBar()
{
    for (int index = 0; index < _buttons.size(); ++index)
        _buttons[index]->setChecked(Tab(index) == selectedTab());
    _tabBar->setVisible(activeView() && activeView()->tabBarVisible);
}

} // namespace qv
