#pragma once

#include <QLayout>
#include <QList>

namespace qv {

/// Arranges the items of one form group in rows of equal columns that share the group's width.
/// All items of a row are as tall as its tallest; a hidden item takes no place.
class FormViewLayout : public QLayout {
public:
    explicit FormViewLayout(int numCols = 1);
    ~FormViewLayout() override;

    /// Adds a widget that has a row to itself. `addWidget` adds one that takes a column.
    void addWholeRow(QWidget* widget);

    int numCols() const { return _numCols; }
    void setNumCols(int numCols);
    int colWidth() const { return contentsRect().width() / _numCols; }

    /// The y of the gap above each row but the first, for whoever draws lines between the rows.
    const QList<int>& dividers() const { return _dividers; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(_cells.size()); }
    QLayoutItem* itemAt(int index) const override { return _cells.value(index).item; }
    QLayoutItem* takeAt(int index) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {0, 0}; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect& rect) override;

private:
    struct Cell {
        QLayoutItem* item = nullptr;
        bool wholeRow = false;
    };
    struct Row {
        QList<QLayoutItem*> items;
        int itemWidth = 0;
        int height = 0;
    };

    QList<Row> _rows(int width) const;

    QList<Cell> _cells;
    QList<int> _dividers;
    int _numCols;
};

} // namespace qv
