#pragma once

#include "app/AppWindow.h"

#include <QList>
#include <QObject>

namespace qv {

/// A window without widgets: a test sets what it shows and reads back what was asked of it.
struct TestWindow final : AppWindow {
    struct LoginForm {
        bool allowPin = false;
        QString email;
    };
    struct RecordView {
        QString obj;
        Value record;
    };

    /// What the user enters when asked for a new PIN; without one, the user cancels.
    std::optional<QString> newPin;
    QString shownObject;
    bool hasOverlay = false;
    QObject screen;
    const QObject* activeScreen = &screen;

    /// The form that was built last.
    std::optional<LoginForm> loginForm;
    /// What the sign-in screen shows in place of the form.
    QString startFailure;
    bool showsDashboard = false;
    int pageRefreshes = 0;
    int countRefreshes = 0;
    QList<RecordView> recordViews;

    void setupLoginForm(bool allowPin, const QString& email) override { loginForm = {allowPin, email}; }
    void showStartFailure(const QString& message) override { startFailure = message; }
    void focusPassword() override {}
    void askForPin(PinEntered entered) override { entered(newPin); }
    void pushDashboard(Action shown) override
    {
        showsDashboard = true;
        shown();
    }
    void setupDashboard() override {}
    void emptyViews(Action emptied) override
    {
        showsDashboard = false;
        emptied();
    }
    void setConnectionStatus() override {}
    void refreshPage() override { ++pageRefreshes; }
    void updateDBCounts() override { ++countRefreshes; }
    void pushRecordView(const QString& obj, const Value& record) override
    {
        recordViews.append({obj, record});
    }
    const QObject* activeView() const override { return activeScreen; }
    QString activeObject() const override { return shownObject; }
    QString activeScreenName() const override { return "TestWindow"; }
    bool overlayIsOpen() const override { return hasOverlay; }
};

} // namespace qv
