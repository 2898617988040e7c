/*
 * Opens a section below other content at three heights and checks how far the screen scrolls to
 * reveal it.
 */
#include "widgets/controls/CollapsibleGroup.h"

#include "driver/Journey.h"
#include "screens/QVView.h"
#include "widgets/controls/GroupHeaderBtn.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

#include <QVBoxLayout>

namespace qv {

TEST(CollapsibleGroup, OpeningScrollsJustEnoughOrToTheHeaderOfATallSection)
{
    Journey journey;
    auto* header = journey.show(new GroupHeaderBtn("Section"));
    const auto* screen = static_cast<QVView*>(journey.tabs().activeView());
    const QWidget* view = screen->scroller()->viewport();
    auto* above = new Label("Above");
    auto* area = new Label("Inside");
    above->setFixedHeight(view->height() / 2);
    area->hide();
    screen->contentArea()->insertWidget(0, above);
    screen->contentArea()->addWidget(area);
    new CollapsibleGroup(header, area);
    EXPECT_FALSE(header->isOpen());

    // An open section is closed first, so the tap after the height change is one that opens it.
    const auto reopenWithHeight = [&](int height) {
        if (header->isOpen())
            journey.tap("Section");
        area->setFixedHeight(height);
        journey.tap("Section");
        EXPECT_TRUE(header->isOpen() && area->isVisible());
    };
    reopenWithHeight(20);
    EXPECT_EQ(screen->scroller()->scrollPosition(), 0);
    // With half a view of content above it, this section ends below the view, so the screen
    // scrolls until its end is one page margin from the bottom.
    reopenWithHeight(view->height() / 2);
    EXPECT_EQ(area->mapTo(view, QPoint(0, area->height())).y(), view->height() - space::page);
    // Twice the view's height cannot fit, so the header is brought to one page margin from the top
    // instead.
    reopenWithHeight(view->height() * 2);
    EXPECT_EQ(header->mapTo(view, QPoint()).y(), int(space::page));
}

} // namespace qv
