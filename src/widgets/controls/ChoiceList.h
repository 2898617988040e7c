#pragma once

#include "widgets/controls/Choice.h"

#include <QListWidget>

namespace qv {

/// A touch list of labels, quick with a thousand rows. Labels are plain text and wrap. The list asks for the
/// height of its rows and scrolls when it gets less.
class ChoiceList : public QListWidget {
    Q_OBJECT
public:
    enum class Marks {
        None,     ///< A list of actions.
        Single,   ///< A tap moves the tick to its row.
        Radio,    ///< The same with a ring in every row, for a choice that a button then confirms.
        Multiple, ///< A tap toggles its row's check box.
    };

    explicit ChoiceList(Marks marks = Marks::None);

    /// Nothing is chosen afterwards.
    void setChoices(const Choices& choices);
    const Choices& choices() const { return _choices; }

    /// A row that does not exist is ignored. Emits nothing.
    void setChosen(int row, bool chosen = true);
    QList<int> chosenRows() const;
    /// Scrolls `row` into view, as soon as the list has its size.
    void reveal(int row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    /// After the marks have followed the tap.
    void tapped(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class RowPainter;

    int _rowAt(const QMouseEvent& event) const;
    void _setPressedRow(int row);
    void _tap(int row);

    const Marks _marks;
    RowPainter* _rowPainter;
    Choices _choices;
    int _pressedRow = -1;
};

} // namespace qv
