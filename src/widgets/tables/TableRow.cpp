/*
 * Holds the cells of one table line, reports how much width they want, and places them once the
 * table has settled the column widths. The row's spoken text is put together from its label cells
 * at construction.
 */
#include "widgets/tables/TableRow.h"

#include "widgets/tables/ColumnWidths.h"

#include <QLabel>

namespace qv {
namespace {

QString spokenText(const QList<QWidget*>& cells)
{
    QStringList texts;
    for (const QWidget* cell : cells) {
        const auto* label = qobject_cast<const QLabel*>(cell);
        // Blank labels and cells that aren't labels are left out: "Ann", "" and "Oslo" are spoken
        // as "Ann, Oslo".
        if (label && !label->text().trimmed().isEmpty())
            texts.append(label->text());
    }
    return texts.join(", ");
}

int wordWidth(const QWidget* cell)
{
    // A cell with a layout is a composite, so a label inside it is measured. A cell without any
    // label asks for no word width.
    const auto* label = cell->layout() ? cell->findChild<const QLabel*>() : qobject_cast<const QLabel*>(cell);
    if (!label)
        return 0;
    // Splitting an empty text still gives one empty word, so the maximum always has an element to
    // pick.
    const QString longest = std::ranges::max(label->text().split(' '), {}, &QString::size);
    return label->fontMetrics().horizontalAdvance(longest) + 1 + label->contentsMargins().right();
}

} // namespace

TableRow::TableRow(const QList<QWidget*>& cells, int minHeight, QWidget* parent)
    : Tappable(spokenText(cells)), _cells(cells), _minHeight(minHeight)
{
    setParent(parent);
    for (QWidget* cell : cells)
        cell->setParent(this);
}

QList<int> TableRow::naturalWidths() const
{
    QList<int> widths;
    for (const QWidget* cell : _cells)
        widths.append(std::max(cell->sizeHint().width(), cell->minimumWidth()));
    return widths;
}

QList<int> TableRow::wordWidths() const
{
    QList<int> widths;
    std::ranges::transform(_cells, std::back_inserter(widths), wordWidth);
    return widths;
}

int TableRow::placeCells(int left, const QList<int>& widths)
{
    int height = _minHeight;
    // The height must be final before any cell is placed, since all cells get the same one; hence
    // two loops. A cell whose height doesn't depend on its width returns -1 and loses to the
    // minimum. `widths` needs an entry for each cell.
    for (qsizetype column = 0; column < _cells.size(); ++column)
        height = std::max(height, _cells[column]->heightForWidth(widths[column]));
    for (qsizetype column = 0; column < _cells.size(); ++column) {
        _cells[column]->setGeometry(left, 0, widths[column], height);
        left += widths[column] + columnGap;
    }
    return height;
}

} // namespace qv
