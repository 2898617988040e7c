#pragma once

#include "models/ListOptions.h"
#include "support/Value.h"

class QWidget;

/// The widgets of a table's cells. Each function returns a new one, never null. A cell with an action of its
/// own keeps its taps from the row.

namespace qv {

/// The place in a table that a widget is wanted for.
struct Cell {
    Value row;
    QString key;
    /// 0 for no limit.
    int maxLines = 0;

    QString text() const { return row[key].text(); }
};

QWidget* headerCell(const QString& caption);
QWidget* textCell(const Cell& cell);
QWidget* renderCell(CellKind kind, const Cell& cell);

} // namespace qv
