/*
 * Flows items into rows of equal columns. The rows are not stored: _rows works them out from the
 * cells for a given width, and since both heightForWidth and setGeometry use it, the height asked
 * for matches the one laid out. setGeometry also notes where the dividers belong and has the
 * parent repaint.
 */
#include "widgets/forms/FormViewLayout.h"

#include <QWidget>

namespace qv {
namespace {

constexpr int rowGap = 2;

int preferredHeight(const QLayoutItem& item, int width)
{
    return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
}

} // namespace

FormViewLayout::FormViewLayout(int numCols) : _numCols(std::max(numCols, 1))
{
    setContentsMargins({});
}

FormViewLayout::~FormViewLayout()
{
    // The layout owns its items, but not the widgets in them.
    for (const Cell& cell : std::as_const(_cells))
        delete cell.item;
}

void FormViewLayout::addWholeRow(QWidget* widget)
{
    addWidget(widget);
    // addWidget has just appended the cell through addItem, so the last one is the new one.
    _cells.last().wholeRow = true;
}

void FormViewLayout::setNumCols(int numCols)
{
    // Zero columns would make the column width a division by zero.
    if (numCols < 1 || numCols == _numCols)
        return;
    _numCols = numCols;
    invalidate();
}

void FormViewLayout::addItem(QLayoutItem* item)
{
    _cells.append({item});
    invalidate();
}

QLayoutItem* FormViewLayout::takeAt(int index)
{
    return index >= 0 && index < count() ? _cells.takeAt(index).item : nullptr;
}

int FormViewLayout::heightForWidth(int width) const
{
    int height = 0;
    for (const Row& row : _rows(width))
        height += row.height + rowGap;
    // Every row brings a gap, the last one too: heights of 40 and 50 give 94.
    return height;
}

void FormViewLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    _dividers.clear();
    int y = rect.top();
    for (const Row& row : _rows(rect.width())) {
        if (y > rect.top())
            _dividers.append(y - rowGap);
        for (int column = 0; column < row.items.size(); ++column)
            row.items[column]->setGeometry(
                {rect.left() + column * row.itemWidth, y, row.itemWidth, row.height});
        y += row.height + rowGap;
    }
    parentWidget()->update();
}

QList<FormViewLayout::Row> FormViewLayout::_rows(int width) const
{
    QList<Row> rows;
    bool rowHasRoom = false;
    for (const Cell& cell : _cells) {
        if (cell.item->isEmpty())
            continue;
        // With two columns, A, a whole-row W and B make three rows: W closes the half-filled row
        // of A, and B cannot join W. A keeps its single column's width.
        if (cell.wholeRow || !rowHasRoom)
            rows.append({{}, cell.wholeRow ? width : width / _numCols, 0});
        Row& row = rows.last();
        row.items.append(cell.item);
        row.height = std::max(row.height, preferredHeight(*cell.item, row.itemWidth));
        rowHasRoom = !cell.wholeRow && row.items.size() < _numCols;
    }
    // A row without height would still add a gap and a divider.
    rows.removeIf([](const Row& row) { return row.height == 0; });
    return rows;
}

} // namespace qv
