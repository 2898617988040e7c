#pragma once

#include "widgets/controls/Tappable.h"

namespace qv {

/// One line of a table: its cells side by side, placed by the table's column widths.
class TableRow : public Tappable {
public:
    /// Takes over the cells. No row is lower than `minHeight`.
    TableRow(const QList<QWidget*>& cells, int minHeight, QWidget* parent);

    /// The width that each cell asks for, with the space after its text.
    QList<int> naturalWidths() const;
    /// The width that each cell needs for its longest word.
    QList<int> wordWidths() const;
    /// Places the cells from `left` on and returns the height that the row then needs.
    int placeCells(int left, const QList<int>& widths);

private:
    QList<QWidget*> _cells;
    int _minHeight;
};

} // namespace qv
