#pragma once

#include "driver/Sight.h"
#include "kit/TestClient.h"
#include "shell/Main.h"

namespace qv {

inline TestDevice phone()
{
    return {};
}
TestDevice tablet();
/// A device of any density and size.
TestDevice deviceOf(double dpi, QSize size);

/// Made before the client that stands on it.
struct OwnBackend {
    Backend backend;
};

/// The real application in its real window, on a temporary folder, against the stand-in service, worked by
/// real input events. It starts at the sign-in screen. Every step settles before it returns, and one that
/// cannot be taken fails the test and prints what is on screen.
///
///     Journey journey;
///     journey.signIn();
///     journey.tap("Accounts");
///     EXPECT_TRUE(journey.shows("Lakeview Medical Center"));
///
/// A text is what a label, a row or an input shows, or an accessible name; it must match in full. The tab
/// buttons are named "Home tab", "Calendar tab", "Accounts tab", "Contacts tab" and "Settings tab".
class Journey : public OwnBackend, public TestClient {
public:
    explicit Journey(TestDevice device = phone(), const qvservice::Options& options = {});
    ~Journey() override;

    /// Valid until the next restart.
    Main& window() { return *_main; }
    PopupService& popups() { return injectContext().popups; }
    QVTabbedViewNavigator& tabs() { return injectContext().tabs; }

    /// Signs in without the form, declines the PIN and waits until the dashboard is filled and uncovered.
    void signIn(const QString& email = qvservice::managerEmail,
                const QString& password = qvservice::samplePassword);
    /// Pushes an empty screen and puts the widget, which it then owns, on it.
    template <class Widget>
    Widget* show(Widget* widget)
    {
        _show(widget);
        return widget;
    }

    // Acting

    /// Scrolls to the text and taps it. While a modal box is open only the topmost one is searched. Of equal
    /// texts, controls come before labels; `nth` counts from 0.
    void tap(const QString& text, int nth = 0);
    void tap(QWidget* widget);
    void tapAt(QPoint position);
    /// Puts a finger down, moves it briskly and waits until what it flicked has come to rest.
    void drag(QPoint from, QPoint travel);
    /// Types into the input that has the focus.
    void type(const QString& text);
    /// Taps the input of that name and types over its content.
    void fill(const QString& name, const QString& text, int nth = 0);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void back() { press(Qt::Key_Back); }
    void resize(QSize size);
    void rotate() { resize(device.size.transposed()); }
    /// Lets time pass on the application's clock.
    void advance(Milliseconds span);
    void settle() override;

    // Looking

    /// All texts in the window, those beneath a box too.
    QStringList texts();
    testing::AssertionResult shows(const QString& text);
    /// Whether some text contains this one.
    testing::AssertionResult showsPart(const QString& part);
    void waitFor(const QString& text);
    /// The widget, and the point, that `tap` would tap.
    QWidget* find(const QString& text, int nth = 0);
    QPoint positionOf(const QString& text, int nth = 0);
    /// Saves `name`.png in the folder that QV_SCREENSHOTS names; does nothing without one.
    void screenshot(const QString& name);

private:
    Core& _open(HttpClient& http) override;
    void _close() override;

    void _show(QWidget* widget);
    std::optional<Sight> _locate(const QString& text, int nth);
    void _tapSight(const Sight& sight);
    testing::AssertionResult _result(bool found, const QString& text);

    std::unique_ptr<Main> _main;
};

} // namespace qv
