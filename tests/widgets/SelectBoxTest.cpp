/*
 * Drives a select box as a user would and checks what it shows, what it reports as selected and
 * when it signals a change. Each test puts a new box on the screen of its own Journey. Items
 * arrive through setDataProvider after the box is shown, and a tap on the box opens its list as
 * the active overlay.
 */
#include "driver/Journey.h"
#include "widgets/controls/ChoiceList.h"
#include "widgets/controls/ISelectBox.h"
#include "widgets/popups/PopupService.h"

#include <QSignalSpy>

namespace qv {
namespace {

const Choices spans{{"Daily"}, {"Weekly"}, {"R&D <b>days</b>", 5}, {"Custom", "range"}};

TEST(SelectBox, ChoosesByIndexValueOrLabelWithoutAnnouncingIt)
{
    Journey journey;
    // The index is given before there are items to match it; once they arrive it selects the
    // third.
    ISelectBox* box = journey.show(SelectBoxFactory::newItem(2));
    const QSignalSpy changes(box, &ISelectBox::change);
    EXPECT_EQ(box->selectedValue().text(), "");

    box->setDataProvider(spans);
    EXPECT_TRUE(journey.shows("R&D <b>days</b>"));

    // "Custom" is a label whose item carries the value "range", so it matches nothing and the
    // index stays at 1. "5" finds the numeric value 5.
    const std::pair<Value, int> steps[] = {{"Weekly", 1}, {"Custom", 1}, {"5", 2}, {"range", 3}};
    for (const auto& [value, index] : steps) {
        box->setSelectedValue(value);
        EXPECT_EQ(box->selectedIndex(), index) << value.text().toStdString();
    }
    // Index 3 is gone from the shortened list, so the selection falls back to the first item.
    box->setDataProvider(spans.mid(0, 2));
    EXPECT_EQ(box->selectedValue().text(), "Daily");
    EXPECT_EQ(changes.count(), 0);
}

TEST(SelectBox, EveryPickIsAnnouncedAndTheBackKeyIsNone)
{
    Journey journey;
    ISelectBox* box = journey.show(SelectBoxFactory::newItem(0, "View By"));
    box->setDataProvider(spans);
    const QSignalSpy changes(box, &ISelectBox::change);

    // The second round picks the item that is already selected, which must signal again.
    for (int pick = 1; pick <= 2; ++pick) {
        journey.tap(box);
        EXPECT_TRUE(journey.shows("View By"));
        journey.tap("Custom");
        EXPECT_EQ(changes.count(), pick);
        EXPECT_FALSE(journey.popups().activeOverlay());
    }
    journey.tap(box);
    journey.back();
    EXPECT_FALSE(journey.popups().activeOverlay());
    EXPECT_EQ(changes.count(), 2);

    journey.tap(box);
    // "Weekly" moves from index 1 to 0 here; a pick resolved by its old index would give "R&D
    // <b>days</b>".
    box->setDataProvider(spans.mid(1));
    journey.tap("Weekly");
    EXPECT_EQ(box->text(), "Weekly") << "the items moved under the open list";
}

TEST(SelectBox, ALongListOpensOnTheChoiceAndScrollsWithoutPicking)
{
    Journey journey;
    Choices numbers;
    for (int number = 0; number < 100; ++number)
        numbers.append({QString::number(number)});
    ISelectBox* box = journey.show(SelectBoxFactory::newItem(70));
    box->setDataProvider(numbers);
    journey.tap(box);

    auto* list = journey.window().findChild<ChoiceList*>();
    const auto choiceInView = [&] {
        return list->viewport()->rect().contains(list->visualItemRect(list->item(70)));
    };
    EXPECT_TRUE(choiceInView());
    journey.drag(list->mapTo(&journey.window(), QPoint(50, 20)), {0, 450});
    // The drag must not count as a pick, which would close the list. The test stops here without
    // an overlay because its geometry is read below.
    ASSERT_TRUE(journey.popups().activeOverlay());
    EXPECT_FALSE(choiceInView());

    journey.rotate();
    EXPECT_TRUE(journey.window().rect().contains(journey.popups().activeOverlay()->geometry()));
}

} // namespace
} // namespace qv
