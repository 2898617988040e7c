/*
 * Shows the chosen item's label in a box and, on a tap, the whole list in an overlay. The choice
 * lives in _selectedItem as an index, and the label and accessible name are refreshed from it in
 * setSelectedIndex(), which the other ways of choosing go through. A tapped row passes from
 * ChoiceList to selectBox_itemClick(), where change() is emitted.
 */
#include "widgets/controls/MobileSelectBox2.h"

#include "widgets/Context.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/Picture.h"
#include "widgets/popups/PopupService.h"

#include <QBoxLayout>

namespace qv {
namespace {

constexpr int listPercent = 80;
/// Everything in the box that is not the label: the margins, the arrow and the gap before it.
constexpr Dp frameWidth{12 + 5 + 16 + 8};
constexpr Dp leastTextWidth{24};

} // namespace

ISelectBox* SelectBoxFactory::newItem(int selected, const QString& title, bool autoSize, int offsetX,
                                      int offsetY)
{
    return new MobileSelectBox2(selected, title, autoSize, offsetX, offsetY);
}

MobileSelectBox2::MobileSelectBox2(int selected, const QString& title, bool autoSize, int offsetX,
                                   int offsetY)
    : _title(title), _autoSize(autoSize), _offset(offsetX, offsetY), _selectedItem(selected),
      _label(new ElidedLabel)
{
    setFill(color::card, color::fill, color::outline);
    setCornerRadius(metric::controlRadius);
    setAccessibleDescription(title);
    setSizePolicy(autoSize ? QSizePolicy::Maximum : QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(this);
    // The box states its size through its two hints, so the row must not constrain it.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->setContentsMargins(space::m, 0, space::s, 0);
    row->setSpacing(space::xs);
    row->addWidget(_label, 1);
    row->addWidget(new Picture("chevron_down", color::brand));
    connect(this, &Tappable::clicked, this, &ISelectBox::open);
}

void MobileSelectBox2::setDataProvider(const Choices& items)
{
    _dataProvider = items;
    // Applies the index again to the new items: 4 falls back to 0 when there are three. This is
    // also where the constructor's index is first checked.
    setSelectedIndex(_selectedItem);
    if (_autoSize)
        setWidthFromData();
}

void MobileSelectBox2::setSelectedIndex(int index)
{
    // Without items the stored index is left alone, so it still holds when items arrive; an index
    // passed in meanwhile is dropped.
    if (!_dataProvider.isEmpty())
        _selectedItem = index >= 0 && index < _dataProvider.size() ? index : 0;
    _label->setText(text());
    setAccessibleName(text().isEmpty() ? _title : text());
}

Choice MobileSelectBox2::selectedItem() const
{
    return _dataProvider.value(_selectedItem);
}

void MobileSelectBox2::setSelectedValue(const Value& value)
{
    // Both sides are compared as text, which makes the number 5 match "5".
    const auto match = std::ranges::find(_dataProvider, value.text(),
                                         [](const Choice& item) { return item.valueOrLabel().text(); });
    if (match != _dataProvider.end())
        setSelectedIndex(int(match - _dataProvider.begin()));
}

void MobileSelectBox2::setTextWidth(const QString& text)
{
    _textWidth = _label->fontMetrics().horizontalAdvance(text);
    updateGeometry();
}

void MobileSelectBox2::setWidthFromData()
{
    const QFontMetrics metrics = _label->fontMetrics();
    // The widest label is found in pixels, not letters, as "WWW" can be wider than "iiii". Without
    // items the width stays as it was.
    const auto widest = std::ranges::max_element(
        _dataProvider, {}, [&](const Choice& item) { return metrics.horizontalAdvance(item.label); });
    if (widest != _dataProvider.end())
        setTextWidth(widest->label);
}

QSize MobileSelectBox2::sizeHint() const
{
    return {std::max<int>(_textWidth, leastTextWidth) + frameWidth, metric::control};
}

QSize MobileSelectBox2::minimumSizeHint() const
{
    return {leastTextWidth + frameWidth, metric::control};
}

void MobileSelectBox2::open()
{
    // A list without rows could only be left by the back key, which not every device has.
    if (!_dataProvider.isEmpty())
        _showList(ChoiceList::Marks::Single);
}

QVOverlayBox* MobileSelectBox2::_showList(ChoiceList::Marks marks)
{
    PopupService& popups = injectContext().popups;
    QVOverlayBox* box = popups.showOverlay({.sizeType = QVOverlayBox::SIZE_PERCENT,
                                            .width = listPercent,
                                            .height = listPercent,
                                            .positionType = QVOverlayBox::POS_TOP,
                                            .offset = _offset,
                                            .maxWidth = metric::editorWidth,
                                            .shrinkToContent = true,
                                            .closeOnBackKey = true});
    box->setTitle(_title);
    auto* list = box->addElement(new ChoiceList(marks));
    // The rows must exist before one can be marked and scrolled to.
    list->setChoices(_dataProvider);
    list->setChosen(_selectedItem);
    list->reveal(_selectedItem);

    // Qt calls slots in the order they were connected, so the overlay is told to hide before the
    // pick is applied and change() goes out.
    connect(list, &ChoiceList::tapped, box, [&popups, box] { popups.hideOverlay(box); });
    // The items may be replaced while their list is open.
    connect(list, &ChoiceList::tapped, this, [this, list](int row) {
        // If the row still holds the tapped choice it is used directly, which tells equal items
        // apart. Otherwise the choice is looked up: with A, B, C replaced by B, C, a tap on C in
        // row 2 selects index 1. A choice that is gone gives -1 and is ignored.
        const bool unmoved = _dataProvider.value(row) == list->choices()[row];
        const int index = unmoved ? row : int(_dataProvider.indexOf(list->choices()[row]));
        if (index >= 0)
            selectBox_itemClick(index);
    });
    return box;
}

void MobileSelectBox2::selectBox_itemClick(int index)
{
    // The index is stored first, so that receivers of change() read the new choice.
    setSelectedIndex(index);
    emit change();
}

} // namespace qv
