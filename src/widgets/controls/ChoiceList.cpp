/*
 * Shows choices as rows that wrap, and turns taps and keys into marks and a signal. `setChoices`
 * keeps the choices and gives their labels to the base list, whose items hold the check states;
 * the delegate paints from both by row number, so the two must stay in the same order. A press
 * only lights a row up; a release on that same row goes through `_tap`, which updates the marks
 * and then emits `tapped`. The delegate's row heights also feed the list's own size hints.
 */
#include "widgets/controls/ChoiceList.h"

#include "support/Guard.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/style/Art.h"
#include "widgets/style/Painting.h"
#include "widgets/style/Theme.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace qv {
namespace {

constexpr Dp pictureWidth{26};
constexpr Dp sideInset = space::l; // In line with the title and buttons of a box.
constexpr Dp preferredWidth{280};
constexpr int labelFlags = int(Qt::AlignVCenter) | Qt::TextWordWrap;
/// No screen shows more rows than this at once, so the rest need not be measured for a size hint.
constexpr int rowsWorthMeasuring = 40;

} // namespace

class ChoiceList::RowPainter : public QStyledItemDelegate {
public:
    explicit RowPainter(ChoiceList* list) : QStyledItemDelegate(list), _list(*list) {}

    // A label that fits on one line gets the standard height without the dearer wrapped
    // measurement. Otherwise the wrapped height plus `space::xl` counts, but never less than
    // `metric::row`, so short and long rows stay equally easy to hit.
    int rowHeight(const Choice& choice, int width) const
    {
        const QRect area = _labelArea(choice, {0, 0, width, metric::row});
        const QFontMetrics metrics = _list.fontMetrics();
        if (metrics.horizontalAdvance(choice.label) <= area.width() && !choice.label.contains('\n'))
            return metric::row;
        return std::max<int>(metric::row,
                             metrics.boundingRect(area, labelFlags, choice.label).height() + space::xl);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int width = _list.viewport()->width();
        return {width, rowHeight(_list._choices.value(index.row()), width)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Choice choice = _list._choices.value(index.row());
        const bool chosen = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The focus highlight shows only while the window's focus was last moved by keyboard, so
        // touch users do not see it.
        const bool focused = option.state.testFlag(QStyle::State_HasFocus)
                             && _list.window()->testAttribute(Qt::WA_KeyboardFocusChange);
        const QRect row = option.rect;
        painter->save();
        // Each row but the first draws the line at its own top edge. The pressed fill comes
        // afterwards and covers it.
        if (index.row() > 0)
            painter->fillRect(row.left() + sideInset, row.top(), row.width() - 2 * sideInset,
                              metric::hairline, color::hairline);
        if (focused || index.row() == _list._pressedRow)
            paintRounded(*painter, row, metric::controlRadius, color::pressed);
        painter->setPen(chosen ? color::brand : color::ink);
        painter->drawText(_labelArea(choice, row), labelFlags, choice.label);
        if (!choice.icon.isEmpty())
            paintCentered(*painter, _pictureArea(row, row.left() + sideInset), Art::pixmap(choice.icon));
        paintCentered(*painter, _pictureArea(row, row.right() - sideInset - pictureWidth),
                      _mark(choice, chosen));
        painter->restore();
    }

private:
    static QRect _pictureArea(const QRect& row, int left)
    {
        return {left, row.top(), pictureWidth, row.height()};
    }

    // Measuring and painting share this rectangle; if they differed, labels would wrap in another
    // place than the row height allows for. A row with an icon reserves room on the right even in
    // a list without marks, because `_mark` then supplies a decorator.
    QRect _labelArea(const Choice& choice, const QRect& row) const
    {
        const int picture = pictureWidth + space::m;
        const bool hasIcon = !choice.icon.isEmpty();
        const bool hasMark = hasIcon || _list._marks != Marks::None;
        return row.adjusted(sideInset + (hasIcon ? picture : 0), 0,
                            -sideInset - (hasMark ? int(pictureWidth) : 0), 0);
    }

    // `Multiple` and `Radio` have a picture in both states. Otherwise only a chosen row has the
    // tick, and an unchosen one has the decorator if it has an icon, else nothing.
    QPixmap _mark(const Choice& choice, bool chosen) const
    {
        if (_list._marks == Marks::Multiple)
            return Art::pixmap(chosen ? "checkbox_on" : "checkbox_off");
        if (_list._marks == Marks::Radio)
            return Art::pixmap(chosen ? "radio_on" : "radio_off");
        if (chosen)
            return Art::pixmap("icon_check");
        return choice.icon.isEmpty() ? QPixmap() : Art::pixmap("decorator");
    }

    const ChoiceList& _list;
};

// The list is the delegate's parent and so deletes it; `setItemDelegate` itself takes no
// ownership.
ChoiceList::ChoiceList(Marks marks) : _marks(marks), _rowPainter(new RowPainter(this))
{
    setItemDelegate(_rowPainter);
    setFont(theme::font(Text::Body));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::TabFocus);
    // Marks are kept as check states, so the view's own selection is switched off.
    setSelectionMode(NoSelection);
    setResizeMode(Adjust);
    setWordWrap(true);
    makeKinetic(this);

    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without this flag, layouts would not ask `heightForWidth`, and wrapped labels would not
    // count towards the height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ChoiceList::setChoices(const Choices& choices)
{
    clear();
    // The old row number means nothing in the new list; forgetting it keeps a press in progress
    // from tapping a new row.
    _pressedRow = -1;
    // Stored before the items are added, so a delegate asked for a size meanwhile already finds
    // the new labels.
    _choices = choices;
    QStringList labels;
    for (const Choice& choice : choices)
        labels.append(choice.label);
    addItems(labels);
    updateGeometry();
}

void ChoiceList::setChosen(int row, bool chosen)
{
    // `item` returns null for a row out of range.
    if (!item(row) || _marks == Marks::None)
        return;
    // Single choice: with row 2 ticked, choosing row 5 first unticks 2, then ticks 5. Unchoosing a
    // row leaves the others alone.
    if (chosen && _marks != Marks::Multiple) {
        for (const int other : chosenRows())
            item(other)->setCheckState(Qt::Unchecked);
    }
    item(row)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
}

QList<int> ChoiceList::chosenRows() const
{
    QList<int> rows;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked)
            rows.append(row);
    }
    return rows;
}

void ChoiceList::reveal(int row)
{
    callLater(this, [this, row] {
        // Delivers pending layout requests first, since the scroll position is worked out from the
        // current size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Checked only now, because the list may have been refilled since the call.
        if (item(row))
            scrollToItem(item(row), PositionAtCenter);
    });
}

QSize ChoiceList::sizeHint() const
{
    return {preferredWidth, heightForWidth(preferredWidth)};
}

QSize ChoiceList::minimumSizeHint() const
{
    // Lets a layout squeeze the list below the height of its rows; it then scrolls.
    return {0, 0};
}

int ChoiceList::heightForWidth(int width) const
{
    int height = 0;
    // A list of 1000 rows reports the height of its first 40; a shorter one is measured whole, and
    // an empty one gives 0.
    for (const Choice& choice : _choices.mid(0, rowsWorthMeasuring))
        height += _rowPainter->rowHeight(choice, width);
    return height;
}

int ChoiceList::_rowAt(const QMouseEvent& event) const
{
    const QPoint point = event.position().toPoint();
    // Moves and releases can arrive from outside the viewport while the button is held; they count
    // as no row, -1.
    return viewport()->rect().contains(point) ? indexAt(point).row() : -1;
}

void ChoiceList::_setPressedRow(int row)
{
    _pressedRow = row;
    viewport()->update();
}

void ChoiceList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _setPressedRow(_rowAt(*event));
}

void ChoiceList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a quick pair arrives as a double click; treating it as a press makes two
    // fast taps count twice.
    mousePressEvent(event);
}

void ChoiceList::mouseMoveEvent(QMouseEvent* event)
{
    // Leaving the row gives up the press for good: coming back does not light it up again.
    if (_pressedRow >= 0 && _rowAt(*event) != _pressedRow)
        _setPressedRow(-1);
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event)
{
    // Copied first, because the next call overwrites it. The cancelling release that
    // `DragScrolling` sends lies outside the viewport, so it clears the highlight without tapping.
    const int row = _pressedRow;
    _setPressedRow(-1);
    if (row >= 0 && row == _rowAt(*event))
        _tap(row);
}

void ChoiceList::keyPressEvent(QKeyEvent* event)
{
    const bool picks =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (picks && currentItem())
        _tap(currentRow());
    else
        QListWidget::keyPressEvent(event);
}

void ChoiceList::_tap(int row)
{
    // Only `Multiple` toggles. In the other modes a tap on a chosen row leaves it chosen; with
    // `None` the call changes nothing, but the signal still goes out.
    setChosen(row, _marks != Marks::Multiple || item(row)->checkState() != Qt::Checked);
    emit tapped(row);
}

} // namespace qv
