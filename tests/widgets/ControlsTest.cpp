/*
 * Checks how touch gestures, scroll areas, inputs and labels behave on a shown screen. The
 * scrolling tests share a sideways area nested in a page that scrolls down, and their rows record
 * taps, so a gesture can be followed to the area it moved or the row it hit. The label test
 * measures widgets without showing them.
 */
#include "driver/Journey.h"
#include "screens/QVView.h"
#include "widgets/controls/Card.h"
#include "widgets/controls/IconRow.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace qv {
namespace {

/// Thirty wide rows that scroll sideways, on a screen that scrolls down.
class ScrollingTest : public testing::Test {
protected:
    ScrollingTest()
    {
        auto* card = new Card;
        // Wider than the window, so that there is something to scroll sideways.
        card->setMinimumWidth(1500);
        for (int row = 0; row < 30; ++row)
            QObject::connect(card->add(new IconRow(QString("Row %1").arg(row), {})), &Tappable::clicked,
                             [this, row] { tapped.append(row); });
        sideways->column()->addWidget(card);
        journey.show(sideways);
        // The page is the scroller of the screen that holds the area, so it can be looked up only
        // after show.
        page = static_cast<QVView*>(journey.tabs().activeView())->scroller();
    }

    Journey journey;
    ScrollArea* sideways = new ScrollArea(Qt::Horizontal);
    ScrollArea* page;
    QList<int> tapped;
    const QPoint finger{300, 500};
};

TEST_F(ScrollingTest, ADragScrollsTheAreaThatCanGoItsWayAndIsNoTap)
{
    // The larger part of the movement decides which area scrolls; the 5 pixels across must leave
    // the sideways area at 0.
    journey.drag(finger, {-5, -200});
    const int down = page->scrollPosition();
    EXPECT_GT(down, 200) << "a flick carries on";
    EXPECT_EQ(sideways->horizontalScrollBar()->value(), 0);

    journey.drag(finger, {-200, 5});
    EXPECT_GT(sideways->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(page->scrollPosition(), down);
    EXPECT_THAT(tapped, testing::IsEmpty());
    // A row pressed at the start of a drag must be released when the drag turns into scrolling.
    EXPECT_TRUE(std::ranges::none_of(sideways->findChildren<Tappable*>(), &Tappable::isDown));

    journey.tap("Row 29");
    EXPECT_THAT(tapped, testing::ElementsAre(29));
}

TEST_F(ScrollingTest, AnUnsteadyFingerStillTaps)
{
    // A slip of 3 by 4 pixels is 5 in length, still short enough for a tap.
    journey.drag(finger, {3, 4});
    EXPECT_EQ(tapped.size(), 1);
}

TEST_F(ScrollingTest, ScrollingToAPositionCountsContentAddedJustBefore)
{
    // The target lies 300 past the present end. The new widget adds 1000, but the scroll bar's
    // range may not have grown yet, and a plain setValue would stop at the old maximum.
    const int beyond = page->verticalScrollBar()->maximum() + 300;
    auto* more = new QWidget;
    more->setFixedHeight(1000);
    page->column()->addWidget(more);
    page->vscrollTo(beyond);
    journey.settle();
    EXPECT_EQ(page->scrollPosition(), beyond);
}

TEST_F(ScrollingTest, TheInputBeingTypedInStaysInViewWhenTheWindowShrinks)
{
    auto* input = new SimpleTextInput("Last");
    page->column()->addWidget(input);
    journey.tap("Last");
    // The input is below thirty rows, so a lower window would hide it if the page did not scroll
    // along.
    journey.resize({480, 400});
    EXPECT_FALSE(input->visibleRegion().isEmpty());
}

TEST(LabelTest, TakesMarkupForTextAndWrapsOrElidesWhatIsTooLong)
{
    Label markup("<h1>Hi</h1>");
    // The tags count towards the width, so they are shown as plain characters. The tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(markup.sizeHint().width(), markup.fontMetrics().horizontalAdvance("<h1>Hi</h1>"), 1);

    const int line = markup.sizeHint().height();
    // A word without spaces has to be broken inside to fit 100 pixels, while the elided label
    // stays on one line despite the line break.
    const QString word(200, 'm');
    EXPECT_GT(Label(word).heightForWidth(100), 10 * line);
    EXPECT_EQ(ElidedLabel(word + "\nmore").heightForWidth(100), line);
}

} // namespace
} // namespace qv
