#pragma once

#include "models/ListOptions.h"
#include "support/Value.h"

#include <QScrollArea>

namespace qv {

class TableRow;

/// Records as a table on a card: a header row, then one row for each record. It is as tall as its rows, so it
/// suits one page of a list, and scrolls sideways when its columns need more room than it has.
class QVTable : public QScrollArea {
    Q_OBJECT
public:
    /// How the plain columns are sized on a tablet. On a phone they are always fixed.
    enum class Columns { Fixed, ShareWidth };

    explicit QVTable(Columns columns = Columns::Fixed);

    const ListOptions& opt() const { return _opt; }
    /// Holds for the rows that are set afterwards.
    void setOpt(const ListOptions& opt);
    /// Cuts the texts of the rows set afterwards at that many lines; 0 shows them in full.
    void setMaxLines(int lines) { _maxLines = lines; }
    void setDataProvider(const Rows& records);

    /// The caption of a column without a label: "referral_status" reads "Referral Status".
    static QString formatHeader(QString key);

    QSize sizeHint() const override;

signals:
    /// Not for the header row, nor for a cell that has an action of its own.
    void rowTapped(const qv::Value& record);
    /// The rows have been laid out to a new height: at first only once the table has its real width.
    void heightChanged(int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void _addHeaderRow();
    void _addRecordRow(const Value& record);
    void _addRow(TableRow* row);
    QList<int> _columnWidths() const;
    void _setTableWidthFromData();
    void _paintEdgeShadows(QPainter& painter) const;

    const Columns _columns;
    ListOptions _opt;
    int _maxLines = 0;
    QList<TableRow*> _rows;
    /// Measured once for each set of rows.
    QList<QList<int>> _naturalWidths;
    QList<int> _wordWidths;
    QSet<int> _explicitColumns;
};

} // namespace qv
