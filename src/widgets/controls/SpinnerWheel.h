#pragma once

#include <QAbstractScrollArea>
#include <QStringList>

namespace qv {

/// One wheel of a spinner. It is turned by a drag, a flick, a tap on a neighbouring row, the arrow keys or
/// the mouse wheel, and always comes to rest with one label in the middle.
class SpinnerWheel : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// On an `endless` wheel the first label follows the last. `labels` must not be empty.
    SpinnerWheel(const QString& name, QStringList labels, bool endless);

    static int rowHeight();

    /// Keeps the index where the new labels allow it, else takes the last.
    void setLabels(QStringList labels);
    /// The label nearest the middle.
    int index() const { return _index; }
    /// Stops the wheel at that label, or at the nearest end.
    void setIndex(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void indexChanged();

protected:
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int _count() const { return int(_labels.size()); }
    int _rowCount() const;
    /// In rows; whole while the wheel rests.
    double _position() const;
    void _step(int rows);
    void _paintRow(QPainter& painter, int row) const;

    QStringList _labels;
    bool _endless;
    int _index = 0;
    int _wheelAngle = 0; ///< What a touchpad has sent towards the next step.
};

} // namespace qv
