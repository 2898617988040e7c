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
        if (label && !label->text().trimmed().isEmpty())
            texts.append(label->text());
    }
    return texts.join(", ");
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

int TableRow::placeCells(int left, const QList<int>& widths)
{
    int height = _minHeight;
    for (qsizetype column = 0; column < _cells.size(); ++column)
        height = std::max(height, _cells[column]->heightForWidth(widths[column]));
    for (qsizetype column = 0; column < _cells.size(); ++column) {
        _cells[column]->setGeometry(left, 0, widths[column], height);
        left += widths[column] + columnGap;
    }
    return height;
}

} // namespace qv
