/*
 * Drives the popup service through a Journey, which supplies the window, the taps and keys, and a
 * clock the tests move by hand. Callbacks and closed signals append a word to one shared list, so
 * a test can compare both what ran and in which order. Some continuations run only after a box has
 * gone, and settle() lets them through before the list is compared. The remaining tests look at
 * geometry, dimming, scrolling and the timing of notices and of the progress bar.
 */
#include "driver/Journey.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/popups/ProgressBar.h"
#include "widgets/popups/Scrim.h"

#include <QTest>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace qv {
namespace {

class PopupsTest : public testing::Test {
protected:
    // Keeps the pointer and not a copy of the text, so pass a string literal or something else
    // that outlives the callback.
    Action note(const char* what)
    {
        return [this, what] { happened.append(what); };
    }
    Popups::Answer noteAnswer()
    {
        return [this](bool yes) { happened.append(yes ? "yes" : "no"); };
    }
    // Logs the box's closing under its name, which lets a test see it in order with the
    // continuations.
    QVOverlayBox* open(const char* name)
    {
        QVOverlayBox* box = popups.showOverlay({.content = name});
        QObject::connect(box, &PopupBox::closed, note(name));
        return box;
    }
    // Maps the widget's corner to window coordinates and asks for the whole rectangle to fit, so a
    // widget that is partly cut off fails.
    bool insideWindow(const QWidget* widget)
    {
        return journey.window().rect().contains({widget->mapTo(&journey.window(), QPoint()), widget->size()});
    }

    // Declared before the journey and so destroyed after it: a callback that runs while the
    // journey is torn down still has a list to write to.
    QStringList happened;
    Journey journey;
    // Refers into the journey, so it must stay declared after it.
    PopupService& popups = journey.popups();
};

TEST_F(PopupsTest, OverlaysCloseFromTheTopAndThenContinue)
{
    QVOverlayBox* first = open("first");
    open("second");
    // The box closes and leaves the stack at once, but its continuation waits until settle(): only
    // "second" is in the list before that.
    popups.hideOverlay(note("after second"));
    EXPECT_EQ(popups.activeOverlay(), first);
    EXPECT_THAT(happened, ElementsAre("second"));
    journey.settle();

    open("third");
    open("fourth");
    popups.notify("A notice");
    // Closes the three open boxes from the top down, "fourth", "third", "first", and runs the
    // continuation once after the last. The notice is not an overlay and stays.
    popups.closeAllOverlays(note("after all"));
    journey.settle();
    // With no overlay left the continuation runs at once, without another settle().
    popups.hideOverlay(note("nothing to hide"));

    EXPECT_THAT(happened, ElementsAre("second", "after second", "fourth", "third", "first", "after all",
                                      "nothing to hide"));
    EXPECT_EQ(journey.window().findChildren<PopupBox*>().size(), 1) << "only the notice is left";
}

TEST_F(PopupsTest, ABoxClosedByItsOwnerIsStillTakenOffTheStack)
{
    open("box")->close();
    // Finds the stack already empty, because closing the box directly removed it, and so continues
    // at once.
    popups.hideOverlay(note("at once"));
    EXPECT_THAT(happened, ElementsAre("box", "at once"));
    EXPECT_EQ(popups.activeOverlay(), nullptr);
}

TEST_F(PopupsTest, ALoadingScreenClosesItselfAndNothingElse)
{
    const LoadingHandle loading = popups.showProgressLoader("Updating...", note("opened"));
    const QVOverlayBox* editor = open("editor");
    loading->setLoadingMessage("Downloading");
    // Values above 100 are held at 100, as the label shows.
    loading->setProgress(150);
    EXPECT_TRUE(journey.shows("Downloading"));
    EXPECT_TRUE(journey.shows("100%"));

    // The loader lies under the editor here, so hiding it must take out that one box and not the
    // top of the stack.
    loading->hide(note("hidden"));
    EXPECT_FALSE(journey.shows("Downloading"));
    // A handle may be used after its box has gone: a second hide() still runs its continuation,
    // and setProgress() leaves the progress at 0.
    loading->hide(note("hidden again"));
    loading->setProgress(5);

    EXPECT_EQ(loading->progress(), 0);
    EXPECT_EQ(popups.activeOverlay(), editor);
    EXPECT_THAT(happened, ElementsAre("opened", "hidden", "hidden again"));
}

TEST_F(PopupsTest, AQuestionAnswersOnceHoweverFastItIsTapped)
{
    popups.confirm("Delete?", {}, noteAnswer());
    // Both positions are read before the first tap, since the buttons can't be looked up once the
    // question closes. The clicks then go straight to the window, with no settling between them.
    const QPoint ok = journey.positionOf("OK");
    const QPoint cancel = journey.positionOf("Cancel");
    for (const QPoint finger : {ok, ok, cancel})
        QTest::mouseClick(journey.window().windowHandle(), Qt::LeftButton, {}, finger);
    journey.settle();
    EXPECT_THAT(happened, ElementsAre("yes"));
}

TEST_F(PopupsTest, ADoubleTapDoesNotAnswerTheQuestionBeneathAsWell)
{
    popups.confirm("Delete everything?", {}, noteAnswer());
    popups.confirm("Keep the note?", {}, noteAnswer());
    QTest::mouseDClick(journey.window().windowHandle(), Qt::LeftButton, {}, journey.positionOf("OK"));
    // Both questions would log "yes", so the list alone can't tell which one was answered; the
    // first must also still be showing.
    EXPECT_TRUE(journey.shows("Delete everything?"));
    EXPECT_THAT(happened, ElementsAre("yes"));
}

TEST_F(PopupsTest, BackClosesAnAlertButNeitherAQuestionNorALoadingScreen)
{
    popups.showEditor("Editor");
    const LoadingHandle loading = popups.showLoadingScreen("Saving...");
    popups.confirm("Sure?", "Question", noteAnswer(), "Go", "Stay");
    popups.alert("Mind this", "Alert", note("read"));

    // The first back closes the alert and counts as reading it. The second meets the question and
    // changes nothing, and the one after "Stay" meets the loading screen and changes nothing
    // either. Once the loader is hidden, Escape closes the editor.
    journey.back();
    journey.back();
    EXPECT_THAT(happened, ElementsAre("read"));
    journey.tap("Stay");
    journey.back();
    EXPECT_THAT(happened, ElementsAre("read", "no"));
    EXPECT_TRUE(journey.shows("Saving..."));

    loading->hide();
    journey.press(Qt::Key_Escape);
    EXPECT_EQ(popups.activeOverlay(), nullptr);
}

TEST_F(PopupsTest, ClosingAlertsAnswersNone)
{
    popups.alert("One", "Alert", note("read"));
    popups.confirm("Two", {}, noteAnswer());
    // Neither "read" nor an answer is logged for the boxes closed this way; only the call's own
    // continuation runs.
    popups.closeAlerts(note("closed"));
    EXPECT_FALSE(journey.shows("One"));
    EXPECT_THAT(happened, ElementsAre("closed"));
}

TEST_F(PopupsTest, AnAlertStaysInReachAboveALaterOverlay)
{
    popups.alert("Mind this", "Alert", note("read"));
    popups.showLoadingScreen("Loading...");
    journey.tap("OK");
    EXPECT_THAT(happened, ElementsAre("read"));
}

TEST_F(PopupsTest, AModalBoxKeepsTapsAndKeysFromWhatIsBeneathButANoticeDoesNot)
{
    auto* input = journey.show(new SimpleTextInput("Beneath"));
    // Read while nothing covers the tab, so that the same point can be tapped again under the
    // loading screen.
    const QPoint settingsTab = journey.positionOf("Settings tab");
    journey.fill("Beneath", "a");

    popups.showLoadingScreen();
    journey.tapAt(settingsTab);
    // If this key got through, focus could leave the input and the later "c" would be lost. "b" is
    // swallowed by the modal box, while "c" arrives without a new tap, which shows that focus came
    // back and that the notice did not take it.
    journey.press(Qt::Key_Tab);
    journey.type("b");
    popups.hideOverlay();
    popups.notify("Saved.");
    journey.type("c");

    EXPECT_EQ(input->text(), "ac");
    EXPECT_FALSE(journey.shows("SETTINGS"));
    journey.tapAt(settingsTab);
    EXPECT_TRUE(journey.shows("SETTINGS"));
}

TEST_F(PopupsTest, StackedBoxesDimTheWindowOnceAndOnlyTheTopOneTakesTaps)
{
    const auto darkLayers = [this] {
        // Counts visible layers only, as hidden ones may remain in the window.
        const QList<Scrim*> layers = journey.window().findChildren<Scrim*>();
        return std::ranges::count_if(layers, &QWidget::isVisible);
    };
    QVOverlayBox* editor = popups.showEditor("Editor");
    editor->addButton("Beneath", Button::Look::Primary, note("beneath"));
    const QPoint beneath = journey.positionOf("Beneath");
    popups.showOverlay({.content = "Picker", .sizeType = QVOverlayBox::SIZE_WRAP});
    popups.confirm("Sure?", {}, noteAnswer());
    EXPECT_EQ(darkLayers(), 1);

    // The same point is tapped twice: under the question and the picker it does nothing, and with
    // both gone it reaches the editor's button.
    journey.tapAt(beneath);
    journey.tap("OK");
    popups.hideOverlay();
    EXPECT_EQ(darkLayers(), 1);
    journey.tapAt(beneath);
    popups.hideOverlay();
    EXPECT_EQ(darkLayers(), 0);
    EXPECT_THAT(happened, ElementsAre("yes", "beneath"));
}

TEST_F(PopupsTest, ANoticeGoesWhenReplacedTappedOrThreeSecondsOld)
{
    popups.notify("First");
    // The second notice starts at 2s with its own three seconds. At 4s it is 2s old and still
    // there; at 5s it goes.
    journey.advance(2s);
    popups.notify("Second");
    journey.advance(2s);
    EXPECT_FALSE(journey.shows("First"));
    EXPECT_TRUE(journey.shows("Second"));
    journey.advance(1s);
    EXPECT_FALSE(journey.shows("Second"));

    popups.notify("Third");
    journey.tap("Third");
    EXPECT_FALSE(journey.shows("Third"));
}

TEST_F(PopupsTest, BoxesSizeAndPlaceThemselvesAndFollowARotation)
{
    using enum QVOverlayBox::SizeType;
    const auto* plain = popups.showOverlay();
    const auto* percent = popups.showOverlay({.sizeType = SIZE_PERCENT, .width = 80, .height = 80});
    const auto* set = popups.showOverlay({.width = 200, .height = 300});
    const auto* automatic = popups.showOverlay({.content = "Text", .sizeType = SIZE_AUTO});
    popups.alert("Text");
    journey.settle();

    EXPECT_EQ(plain->size(), QSize(199, 199));
    // 80 percent of a 480 by 800 window. After the rotation the same box takes 80 percent of 800
    // by 480.
    EXPECT_EQ(percent->size(), QSize(384, 640));
    EXPECT_TRUE(insideWindow(percent));
    // Centred across, (480 - 200) / 2 = 140, and 90 from the top. Rotated, x becomes (800 - 200) /
    // 2 = 300 and y stays.
    EXPECT_EQ(set->pos(), QPoint(140, 90));
    EXPECT_EQ(automatic->width(), 376);
    EXPECT_EQ(popups.activeAlert()->width(), 384);

    journey.rotate();
    EXPECT_EQ(percent->size(), QSize(640, 384));
    EXPECT_EQ(set->pos(), QPoint(300, 90));
    EXPECT_LE((popups.activeAlert()->geometry().center() - QPoint(400, 240)).manhattanLength(), 3);
}

TEST_F(PopupsTest, ALongMessageWrapsAndScrollsWithItsButtonsInReach)
{
    // The run of 300 letters has no space to break at, so the label stays narrower than the body
    // only if words can be split. The repeated part makes the text long enough to scroll.
    const QString message = QString(300, 'W') + QString(" and <b>more</b> &").repeated(200);
    popups.confirm(message, "Title", noteAnswer(), "Save & Close");

    EXPECT_TRUE(insideWindow(journey.find("Save & Close")));
    const auto* body = popups.activeAlert()->findChild<ScrollArea*>();
    EXPECT_LT(journey.find(message)->width(), body->width());
    // Dragging up scrolls the text and must not count as a tap that answers.
    journey.drag(popups.activeAlert()->geometry().center(), {0, -150});
    EXPECT_GT(body->scrollPosition(), 0);
    EXPECT_THAT(happened, IsEmpty());
    journey.tap("Save & Close");
    EXPECT_THAT(happened, ElementsAre("yes"));
}

TEST_F(PopupsTest, TheProgressBarCreepsAndRounds)
{
    struct Creep {
        double from, target, usualTime;
        std::vector<double> ticks;
    };
    // Each list holds the value after every 2s step. From 0 to 50 in 6s is 16.67 a step, taken as
    // 16, and the last step is cut at the target. From 95 the bar moves by 1 and stops at 99,
    // short of its target of 100. A target below the value, as in the last row, does not pull the
    // bar back.
    const Creep creeps[] = {{0, 50, 6, {16, 32, 48, 50, 50}},
                            {95, 100, 6, {96, 97, 98, 99, 99}},
                            {5, 7.5, 15, {6, 7, 7.5}},
                            {33.5, 34.9, 6, {34, 34}},
                            {33.4, 0, 6, {33}}};
    ProgressBar bar(journey.backend.clock);
    for (const Creep& creep : creeps) {
        bar.setValue(creep.from);
        bar.setTimedAmount(creep.target, creep.usualTime);
        for (const double expected : creep.ticks) {
            journey.backend.clock.advance(2s);
            EXPECT_EQ(bar.value(), expected) << "toward " << creep.target;
        }
    }
}

} // namespace
} // namespace qv
