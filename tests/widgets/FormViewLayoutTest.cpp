/*
 * Builds a form from plain widgets with set heights, lays it out 400 wide and compares the place
 * each item gets with an exact rectangle. Group sizes its block to the height the layout asks for,
 * then reads positions back through at(). After a change to the columns or to an item's
 * visibility, relayout() has to run before at() is read again.
 */
#include "widgets/forms/FormViewLayout.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace qv {
namespace {

// Space under each row that has content, the last one included: rows of 60 and 30 give 60 + 2 + 30
// + 2 = 94. Columns have none between them, so the second starts at 200.
constexpr int gap = 2;

/// A group of a form, 400 wide, whose items need the given heights. A negative height stands for an item
/// that has a row to itself; 0 for a filler, which never grows.
struct Group {
    Group(int numCols, const QList<int>& heights) : layout(new FormViewLayout(numCols))
    {
        block.setLayout(layout);
        for (const int height : heights) {
            auto* item = new QWidget;
            if (height == 0)
                item->setFixedHeight(0);
            else
                item->setMinimumHeight(std::abs(height));
            items.append(item);
            if (height < 0)
                layout->addWholeRow(item);
            else
                layout->addWidget(item);
        }
        block.resize(400, layout->heightForWidth(400));
        relayout();
    }

    void relayout()
    {
        // activate() does nothing on a layout still marked as done, and the block is never shown,
        // so the layout has to be marked stale and run by hand.
        layout->invalidate();
        layout->activate();
    }

    QRect at(int index) const { return items[index]->geometry(); }

    QWidget block;
    FormViewLayout* layout;
    QList<QWidget*> items;
};

TEST(FormViewLayout, FillsRowsOfColumnsAsTallAsTheirTallestItem)
{
    Group two(2, {40, 60, 30, 0});
    EXPECT_EQ(two.at(0), QRect(0, 0, 200, 60));
    EXPECT_EQ(two.at(1), QRect(200, 0, 200, 60));
    EXPECT_EQ(two.at(2), QRect(0, 60 + gap, 200, 30));
    EXPECT_EQ(two.at(3).x(), 200);
    EXPECT_EQ(two.block.height(), 60 + gap + 30 + gap);

    Group one(1, {40, 60});
    EXPECT_EQ(one.at(1), QRect(0, 40 + gap, 400, 60));

    // With two columns the second item moves from below the first, at y 42, to beside it, at x
    // 200.
    one.layout->setNumCols(2);
    one.relayout();
    EXPECT_EQ(one.at(1), QRect(200, 0, 200, 60)) << "turning the device re-flows the built items";
}

TEST(FormViewLayout, AWholeRowItemSpansTheColumnsAndHiddenOrEmptyItemsTakeNoPlace)
{
    Group group(2, {-80, 40, 40});
    EXPECT_EQ(group.at(0), QRect(0, 0, 400, 80));
    EXPECT_EQ(group.at(1), QRect(0, 80 + gap, 200, 40));

    group.items[0]->hide();
    group.relayout();
    EXPECT_EQ(group.at(1), QRect(0, 0, 200, 40));

    EXPECT_EQ(Group(2, {0, 0, 0}).layout->heightForWidth(400), 0) << "no gap for rows of nothing";
}

} // namespace
} // namespace qv
