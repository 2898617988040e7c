/*
 * Works the application's window as a user would, by sending mouse and key events to it and
 * reading back the texts on screen. Each action ends in `settle`, so the next one meets a window
 * at rest. Whatever is addressed by its text goes through `_locate`, which picks the matching
 * sight or fails the test with a list of what is shown. Time passes through the backend's clock,
 * which `advance` moves.
 */
#include "driver/Journey.h"

#include "screens/QVView.h"
#include "shell/CommandLine.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/NoticeBox.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QDir>
#include <QScroller>
#include <QTest>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace qv {
namespace {

// How far the clock is moved to let a notice disappear.
constexpr auto noticeTime = 3s;

/// Jumps to the end of every transition and fade.
void finishAnimations(QWidget& window)
{
    // An animation that loops forever has a total duration of -1 and no end to jump to, so it is
    // left running.
    for (QAbstractAnimation* animation : window.findChildren<QAbstractAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() > 0)
            animation->setCurrentTime(animation->totalDuration());
    }
}

} // namespace

TestDevice deviceOf(double dpi, QSize size)
{
    TestDevice device;
    device.dpi = dpi;
    device.size = size;
    return device;
}

TestDevice tablet()
{
    return deviceOf(tabletPreset.dpi, tabletPreset.size);
}

// The backend sits in a base class listed first, because `TestClient` is handed it during its own
// construction. Launching waits for this body, when `_main` exists and virtual calls reach the
// overrides below.
Journey::Journey(TestDevice givenDevice, const qvservice::Options& options)
    : OwnBackend{Backend(options)}, TestClient(backend, std::move(givenDevice))
{
    launch();
}

// Quits here and not in a base class, whose destructor would run after `_main` and the overrides
// are gone.
Journey::~Journey()
{
    quit();
}

Core& Journey::_open(HttpClient& http)
{
    _main = std::make_unique<Main>(settings, backend.clock, http, device, storage());
    _main->show();
    _main->activateWindow();
    // Typed keys go to the window's focus, which is dependable only once the window is active.
    EXPECT_TRUE(waitUntil([this] { return _main->isActiveWindow(); }));
    return _main->core();
}

void Journey::_close()
{
    _main.reset();
}

void Journey::signIn(const QString& email, const QString& password)
{
    app().loginAction(email, password);
    settle();
    // An alert is declined only while the sign-in is still going on. One that appears after it is
    // left for the test to see.
    if (QVAlertBox* pinOffer = popups().activeAlert(); pinOffer && app().isSigningIn())
        pinOffer->answer(false);
    advance(noticeTime);
    ASSERT_TRUE(app().signedIn() && !app().isSigningIn())
        << "not signed in; on screen: " << texts().join(" | ");
}

void Journey::_show(QWidget* widget)
{
    // The cast relies on the view just pushed being the active one.
    tabs().pushView(viewClassOf<QVView>());
    static_cast<QVView*>(tabs().activeView())->contentArea()->addWidget(widget);
    settle();
}

void Journey::tap(const QString& text, int nth)
{
    if (const auto sight = _locate(text, nth))
        _tapSight(*sight);
}

void Journey::tap(QWidget* widget)
{
    settle();
    // The sight has no text, as it was not found by one.
    _tapSight({{}, QAccessible::queryAccessibleInterface(widget), widget});
}

void Journey::_tapSight(const Sight& sight)
{
    // Comes first, since revealing may scroll and only then is the position final.
    const QPoint position = sight.reveal();
    // A user would wait for a notice that is in the way to go.
    const auto* notice = _main->findChild<NoticeBox*>();
    if (notice && notice->geometry().contains(position) && !notice->isAncestorOf(sight.widget))
        advance(noticeTime);
    tapAt(position);
}

void Journey::tapAt(QPoint position)
{
    // Sent to the window and not to a widget, so the click lands on whatever lies on top at that
    // point.
    QTest::mouseClick(_main->windowHandle(), Qt::LeftButton, {}, position);
    settle();
}

void Journey::drag(QPoint from, QPoint travel)
{
    constexpr int steps = 10;
    constexpr int stepMs = 10;
    QWindow* handle = _main->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    // Ten moves of 10 ms each give the scroller a speed to work with. A travel of 200 pixels
    // advances by 20 per step, reckoned from the start so that rounding does not add up.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(handle, from + travel * step / steps, stepMs);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + travel);
    EXPECT_TRUE(waitUntil([] { return QScroller::activeScrollers().isEmpty(); }));
    settle();
}

void Journey::type(const QString& text)
{
    // Goes by code points, so that a character outside the basic plane is sent whole and not as
    // two surrogates. Qt's letter keys have the codes of the capitals, hence the upper case for
    // the key, while the text keeps its own case.
    for (const char32_t character : text.toUcs4()) {
        const auto key = character == '\n' ? Qt::Key_Return : Qt::Key(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, _main->windowHandle(), key, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    }
    settle();
}

void Journey::fill(const QString& name, const QString& text, int nth)
{
    tap(name, nth);
    // The tap only gives the input the focus, so its content is selected and deleted before
    // typing. An empty `text` leaves the input empty.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void Journey::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(_main->windowHandle(), key, modifiers);
    settle();
}

void Journey::resize(QSize size)
{
    // The device has to report the new size too, or it would disagree with the window.
    device.size = size;
    _main->resize(size);
    settle();
}

void Journey::advance(Milliseconds span)
{
    backend.advance(span);
    settle();
}

void Journey::settle()
{
    backend.settle();
    // There is no window before the launch or after closing, yet settling is allowed then. Ending
    // an animation can set off further work, which the second round on the backend takes care of.
    if (_main)
        finishAnimations(*_main);
    backend.settle();
}

QStringList Journey::texts()
{
    settle();
    QStringList all;
    for (const Sight& sight : sightsIn(_main.get()))
        all.append(sight.text);
    return all;
}

testing::AssertionResult Journey::shows(const QString& text)
{
    return _result(texts().contains(text), text);
}

testing::AssertionResult Journey::showsPart(const QString& part)
{
    // `filter` keeps the texts that contain the part, with regard to case.
    return _result(!texts().filter(part).isEmpty(), part);
}

testing::AssertionResult Journey::_result(bool found, const QString& text)
{
    // Reads the texts afresh, so the report shows the screen as it is now, which may be later than
    // the moment of the check.
    const QString report = '"' + text + (found ? "\" is among: " : "\" is not among: ") + texts().join(" | ");
    return testing::AssertionResult(found) << report.toStdString();
}

void Journey::waitFor(const QString& text)
{
    EXPECT_TRUE(_result(waitUntil([&] { return texts().contains(text); }), text));
}

QWidget* Journey::find(const QString& text, int nth)
{
    const auto sight = _locate(text, nth);
    return sight ? sight->widget : nullptr;
}

QPoint Journey::positionOf(const QString& text, int nth)
{
    const auto sight = _locate(text, nth);
    return sight ? sight->reveal() : QPoint();
}

std::optional<Sight> Journey::_locate(const QString& text, int nth)
{
    settle();
    // An open alert comes before an overlay, and an overlay counts only while it is open. Without
    // either the whole window is searched.
    QWidget* box = popups().activeAlert();
    if (!box && popups().activeOverlay() && popups().activeOverlay()->isOpen())
        box = popups().activeOverlay();

    QList<Sight> matches = sightsIn(box ? box : _main.get());
    matches.removeIf([&](const Sight& sight) { return sight.text != text; });
    // Moves controls to the front and otherwise keeps the order. With a label and then a button
    // that both say "Save", `nth` 0 is the button and 1 the label.
    std::ranges::stable_partition(matches, &Sight::isControl);
    if (nth < matches.size())
        return matches[nth];
    ADD_FAILURE() << (box ? "in the topmost box, " : "") << _result(false, text).message();
    return {};
}

void Journey::screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("QV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    settle();
    EXPECT_TRUE(QDir().mkpath(folder) && _main->grab().save(QDir(folder).filePath(name + ".png")));
}

} // namespace qv
