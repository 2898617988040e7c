#pragma once

#include <QTimer>
#include <QWidget>

class QAbstractScrollArea;
class QScrollBar;

namespace qv {

/// The thin mark along an edge that shows, for a moment after each move, how far an area is scrolled.
class ScrollIndicator : public QWidget {
public:
    ScrollIndicator(QAbstractScrollArea* area, Qt::Orientation direction);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _follow();

    QScrollBar* _bar;
    QTimer _fade;
};

} // namespace qv
