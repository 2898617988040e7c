#pragma once

#include "widgets/navigation/QVViewNavigator.h"

class QStackedLayout;

namespace qv {

class TabButton;

enum class Tab { Home, Calendar, Accounts, Contacts, Settings };

/// The tabs over their tab bar, and the operations on the selected tab's stack. The tab icons follow the
/// selection by themselves.
class QVTabbedViewNavigator : public QWidget {
    Q_OBJECT
public:
    QVTabbedViewNavigator();

    /// Tabs are added in the order of `Tab`. Each shows its first screen when it is first selected.
    QVViewNavigator& addTab(const QString& key, const QString& label, ViewClass firstView);

    Tab selectedTab() const;
    void selectTab(Tab tab);
    QVViewNavigator& navigator(Tab tab) const;
    QVViewNavigator& selectedNavigator() const { return navigator(selectedTab()); }
    /// The selected tab's top screen; null only before the first tab has been selected.
    Screen* activeView() const;
    /// The top screen of some tab that holds unsaved changes; null when none does.
    Screen* unsavedView() const;

    /// Pushes onto the selected tab and tells the new screen which one it was opened from.
    /// `shown` runs on the next frame.
    void pushView(ViewClass viewClass, const Value& data = {}, Action shown = {});
    void popView();
    /// Selects the first tab, returns it to its first screen and empties all others.
    void emptyViews();
    /// Refreshes the connection status of every tab.
    void setConnectionStatus();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _tabTapped(Tab tab);
    void _updateTabBar();

    QStackedLayout* _navigators;
    QWidget* _tabBar;
    QList<TabButton*> _buttons;
};

} // namespace qv
