#pragma once

#include <QList>
#include <QSet>

namespace qv {

/// Pixels between two neighbouring cells.
constexpr int columnGap = 6;

/// Everything the column widths of a table depend on, in pixels.
struct TableMeasures {
    /// The natural width of every cell: the header row, then the records. Rows are equally long.
    QList<QList<int>> rows;
    /// For each column, the least width at which none of its words breaks. May be left empty.
    QList<int> wordWidths;
    /// Columns that keep the width of their content.
    QSet<int> explicitColumns;
    /// The width the table has on screen.
    int width = 0;
    bool isPhone = false;
    /// On a tablet the columns share `width`, instead of each being `baseColWidth` wide.
    bool sharesWidth = false;
    int baseColWidth = 180;
    int minColWidth = 40;
};

/// The width of each column. On a phone the columns are fixed and the table scrolls sideways; on a
/// tablet they start from their widest cell and share what is left over, or missing, evenly.
QList<int> columnWidths(const TableMeasures& table);

} // namespace qv
