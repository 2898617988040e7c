/*
 * Builds a widget for each row, measures the cells once, and lays out all rows with one shared set
 * of column widths. Options must be set before the records, because rows, measurements and
 * explicit columns are all made from the options of that moment. A change of width only repeats
 * the layout with the stored measurements. The table fixes its own height to the sum of its rows,
 * and paints the bands and edge shadows on the viewport behind them, so these don't move when the
 * columns scroll.
 */
#include "widgets/tables/QVTable.h"

#include "support/Texts.h"
#include "widgets/Context.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/style/Painting.h"
#include "widgets/tables/CellRenderers.h"
#include "widgets/tables/ColumnWidths.h"
#include "widgets/tables/TableRow.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

namespace qv {
namespace {

constexpr Dp inset{10};
constexpr Dp headerHeight{34};
constexpr Dp shadowWidth{14};

/// 180 pixels, but never so few that a telephone number breaks on a fine screen.
int baseColWidth()
{
    return std::max(180, dp(120));
}

int minColWidth()
{
    return theme::density() == 160 ? 40 : 60;
}

} // namespace

QVTable::QVTable(Columns columns) : _columns(columns)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidget(new QWidget);
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    makeKinetic(this);
    _setTableWidthFromData();
}

void QVTable::setOpt(const ListOptions& opt)
{
    // The sideways position survives a new page of the same columns, but would mean nothing for
    // other columns.
    if (opt.headers != _opt.headers)
        horizontalScrollBar()->setValue(0);
    _opt = opt;
}

void QVTable::setDataProvider(const Rows& records)
{
    // A cell of the old rows may be in the middle of its tap.
    for (TableRow* row : std::exchange(_rows, {})) {
        // Hidden at once, because deleteLater() waits for the event loop and the old row would
        // show through until then. The exchange has already emptied _rows, so layout and painting
        // no longer meet these rows.
        row->hide();
        row->deleteLater();
    }
    _naturalWidths.clear();
    // One zero for each column. _addRow() merges each row into this list position by position, so
    // its length must match the number of cells in a row.
    _wordWidths.fill(0, _opt.headers.size());
    _explicitColumns.clear();
    for (const QString& key : std::as_const(_opt.explicitCols))
        _explicitColumns.insert(int(_opt.headers.indexOf(key)));

    // The header has to be the first row, since paintEvent() gives index 0 the header's color.
    _addHeaderRow();
    for (const Value& record : records)
        _addRecordRow(record);
    // Only now, because the width of a column depends on the cells of every row.
    _setTableWidthFromData();
}

QString QVTable::formatHeader(QString key)
{
    return ucwords(key.replace('_', ' '));
}

void QVTable::_addHeaderRow()
{
    QList<QWidget*> cells;
    for (const QString& key : std::as_const(_opt.headers))
        cells.append(headerCell(_opt.labels.value(key, formatHeader(key))));
    auto* row = new TableRow(cells, headerHeight, widget());
    row->setFill(color::none, color::none);
    row->setFocusPolicy(Qt::NoFocus);
    _addRow(row);
}

void QVTable::_addRecordRow(const Value& record)
{
    QList<QWidget*> cells;
    for (const QString& key : std::as_const(_opt.headers)) {
        const Cell cell{record, key, _maxLines};
        cells.append(_opt.renderers.contains(key) ? renderCell(_opt.renderers[key], cell) : textCell(cell));
    }
    auto* row = new TableRow(cells, metric::row, widget());
    // The lambda holds its own Value, so a tap still works after the caller's list of records is
    // gone.
    connect(row, &TableRow::clicked, this, [this, record] { emit rowTapped(record); });
    _addRow(row);
}

void QVTable::_addRow(TableRow* row)
{
    _rows.append(row);
    _naturalWidths.append(row->naturalWidths());
    // Keeps the largest word width of each column: {40, 70} merged with {55, 60} gives {55, 70}.
    // The natural widths, in contrast, are kept row by row.
    std::ranges::transform(_wordWidths, row->wordWidths(), _wordWidths.begin(), std::ranges::max);
    // A child added to a parent that is already visible stays hidden until it is shown.
    row->show();
}

QList<int> QVTable::_columnWidths() const
{
    return columnWidths({.rows = _naturalWidths,
                         .wordWidths = _wordWidths,
                         .explicitColumns = _explicitColumns,
                         .width = width() - inset,
                         .isPhone = injectContext().isPhone(),
                         .sharesWidth = _columns == Columns::ShareWidth,
                         .baseColWidth = baseColWidth(),
                         .minColWidth = minColWidth()});
}

void QVTable::_setTableWidthFromData()
{
    const QList<int> widths = _columnWidths();
    // The sum starts with the left inset and one gap per column: widths of 100 and 80 need 180
    // plus the inset plus two gaps.
    const int needed = std::accumulate(widths.begin(), widths.end(), inset + columnGap * int(widths.size()));
    // A row is never narrower than the table, so its clip in paintEvent() reaches both edges of
    // the card, and its tap area does too.
    const int rowWidth = std::max(width(), needed);
    int top = 0;
    for (TableRow* row : std::as_const(_rows)) {
        // placeCells() positions the cells within the row and returns the height that this same
        // call then gives the row.
        row->setGeometry(0, top, rowWidth, row->placeCells(inset, widths));
        top += row->height();
    }
    widget()->resize(rowWidth, top);
    // Compared before setFixedHeight(), which overwrites the maximum height that serves as the
    // record of the last layout.
    const bool changed = maximumHeight() != top;
    setFixedHeight(top);
    viewport()->update();
    if (changed)
        emit heightChanged(top);
}

QSize QVTable::sizeHint() const
{
    return {baseColWidth(), widget()->height()};
}

void QVTable::resizeEvent(QResizeEvent* event)
{
    // The layout itself changes the height, so reacting to height as well would start another
    // layout for nothing.
    if (event->size().width() != event->oldSize().width())
        _setTableWidthFromData();
    QScrollArea::resizeEvent(event);
}

void QVTable::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    // Scrolling may move pixels that are already painted, and the bands and shadows would travel
    // along. A full repaint puts them back in place.
    viewport()->update();
}

/// The card and its bands stay in place while the rows slide over them.
void QVTable::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    for (qsizetype index = 0; index < _rows.size(); ++index) {
        const QColor band = index == 0 ? color::fill : index % 2 == 0 ? color::stripe : color::card;
        // The whole card is painted for each row but clipped to that row, so only the first and
        // last rows show rounded corners. The clip isn't shifted by the scroll position: rows
        // start at 0 and are at least as wide as the table.
        painter.setClipRect(_rows[index]->geometry());
        paintRounded(painter, rect(), metric::cardRadius, band, color::hairline);
    }
    painter.setClipping(false);
    _paintEdgeShadows(painter);
}

/// Shows on which side there are more columns.
void QVTable::_paintEdgeShadows(QPainter& painter) const
{
    // The gradient runs from the edge inward and stays at its last, empty color beyond `inner`.
    // Filling the whole card therefore tints only a strip, and the strip follows the rounded
    // corners.
    const auto shade = [&](int edge, int inner) {
        QLinearGradient fade(edge, 0, inner, 0);
        fade.setColorAt(0, color::pressed);
        fade.setColorAt(1, color::none);
        painter.setBrush(fade);
        painter.drawRoundedRect(rect(), metric::cardRadius, metric::cardRadius);
    };
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    const QScrollBar* bar = horizontalScrollBar();
    if (bar->value() > 0)
        shade(0, shadowWidth);
    // When all columns fit, value and maximum are both 0 and neither shadow is drawn.
    if (bar->value() < bar->maximum())
        shade(width(), width() - shadowWidth);
}

} // namespace qv
