#pragma once

#include "support/Response.h"

#include <optional>

class QObject;

namespace qv {

/// How the application's logic drives the window. The shell implements it. "The active screen" is the top
/// screen of the selected tab.
class AppWindow {
public:
    using PinEntered = std::function<void(const std::optional<QString>& pin)>;

    virtual ~AppWindow() = default;

    // Signing in and out

    /// Builds the form anew, if the active screen is the sign-in screen.
    virtual void setupLoginForm(bool allowPin, const QString& email) = 0;
    /// The installation's check failed with this message: the sign-in screen shows it in place of the form,
    /// with a button that runs the check again (`QVApp::retryStart`).
    virtual void showStartFailure(const QString& message) = 0;
    /// Gives that form's password field the focus.
    virtual void focusPassword() = 0;
    /// Asks for a new PIN, twice. `entered` runs once the box has closed; without a PIN after "Cancel".
    virtual void askForPin(PinEntered entered) = 0;
    /// Pushes the dashboard if the first tab is selected; `shown` runs when the sign-in screen has gone, or
    /// at once on another tab.
    virtual void pushDashboard(Action shown) = 0;
    /// Fills the dashboard, if it is the active screen.
    virtual void setupDashboard() = 0;
    /// Selects the first tab, returns it to the sign-in screen and empties the others.
    virtual void emptyViews(Action emptied) = 0;

    // While signed in

    /// The offline flag has changed.
    virtual void setConnectionStatus() = 0;
    /// Asks the active screen to reload.
    virtual void refreshPage() = 0;
    /// Refreshes the dashboard's counts, if it is the active screen.
    virtual void updateDBCounts() = 0;
    /// Pushes the record screen of the object on the selected tab, with the record as its data.
    virtual void pushRecordView(const QString& obj, const Value& record) = 0;

    /// The active screen, to tell whether it has changed; null when there is none.
    virtual const QObject* activeView() const = 0;
    /// The object type that the active screen shows; may be empty.
    virtual QString activeObject() const = 0;
    /// The active screen's class, for log entries.
    virtual QString activeScreenName() const = 0;
    virtual bool overlayIsOpen() const = 0;
};

} // namespace qv
