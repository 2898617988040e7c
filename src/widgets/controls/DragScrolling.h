#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QScroller>

class QAbstractScrollArea;
class QMouseEvent;
class QWidget;

namespace qv {

/// Tells drags from taps for a whole window. A press reaches its widget at once, so it lights up without
/// delay; when the finger then travels, that press is cancelled and the nearest kinetic area that can move
/// in that direction takes over. A touch that catches a flick only stops it, and the second half of a double
/// tap does not fall on what the first half has uncovered.
class DragScrolling : public QObject {
public:
    /// Lives as long as `window`, which must have its native handle.
    explicit DragScrolling(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _press(const QMouseEvent& event);
    bool _move(const QMouseEvent& event);
    bool _release(const QMouseEvent& event);
    void _cancelPress();
    void _feed(QScroller::Input input, QPointF position, quint64 time);

    QWidget* _window;
    QList<QPointer<QAbstractScrollArea>> _candidates; ///< Under the finger, innermost first.
    QPointer<QScroller> _dragged;
    QPointF _start;
    quint64 _startTime = 0;
    bool _pressWithheld = false;
    QPointer<QWidget> _target;
    bool _targetChanged = false;
};

} // namespace qv
