/*
 * Implements `AppWindow` over the tab navigator and the pop-up service; `Main` builds it from
 * those two and passes it to `Core`. It keeps no state of its own, so each answer reflects what is
 * on show at the time of the call.
 */
#pragma once

#include "app/AppWindow.h"

namespace qv {

class PopupService;
class QVTabbedViewNavigator;

/// Carries out on the tabs and their screens what the application's logic asks of the window.
class ScreenHost : public AppWindow {
public:
    ScreenHost(QVTabbedViewNavigator& tabs, PopupService& popups);

    void setupLoginForm(bool allowPin, const QString& email) override;
    void showStartFailure(const QString& message) override;
    void focusPassword() override;
    void askForPin(PinEntered entered) override;
    void pushDashboard(Action shown) override;
    void setupDashboard() override;
    void emptyViews(Action emptied) override;

    void setConnectionStatus() override;
    void refreshPage() override;
    void updateDBCounts() override;
    void pushRecordView(const QString& obj, const Value& record) override;

    const QObject* activeView() const override;
    QString activeObject() const override;
    QString activeScreenName() const override;
    bool overlayIsOpen() const override;

private:
    // Borrowed from `Main`, whose destructor deletes the tabs before this object goes; no method
    // may use them after that.
    QVTabbedViewNavigator& _tabs;
    PopupService& _popups;
};

} // namespace qv
