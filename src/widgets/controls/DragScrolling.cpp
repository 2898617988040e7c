/*
 * Filters mouse events at the native window, before any widget gets them; returning true withholds
 * an event. A press notes the kinetic areas under the pointer, a move beyond the slop picks one
 * and feeds its `QScroller`, and the release ends the drag and clears the state. `_pressWithheld`
 * says that the widgets are not to see the rest of the current press.
 */
#include "widgets/controls/DragScrolling.h"

#include "widgets/style/Theme.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

namespace qv {
namespace {

constexpr Dp touchSlop{8};
constexpr QPointF farAway{-30000, -30000};

QList<QPointer<QAbstractScrollArea>> kineticAreasAround(QWidget* widget)
{
    // Guarded pointers, because a widget's reaction to the press may delete an area before the
    // next move.
    QList<QPointer<QAbstractScrollArea>> areas;
    for (; widget; widget = widget->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        if (area && QScroller::hasScroller(area->viewport()))
            areas.append(area);
    }
    return areas;
}

bool canScroll(const QAbstractScrollArea* area, QPointF travel)
{
    // The larger component decides, and a tie counts as vertical. Only the existence of a scroll
    // range matters, not whether the area is already at its end.
    const bool sideways = qAbs(travel.x()) > qAbs(travel.y());
    const QScrollBar* bar = sideways ? area->horizontalScrollBar() : area->verticalScrollBar();
    return bar->maximum() > bar->minimum();
}

} // namespace

DragScrolling::DragScrolling(QWidget* window) : QObject(window), _window(window)
{
    window->windowHandle()->installEventFilter(this);
}

bool DragScrolling::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: return _press(*static_cast<QMouseEvent*>(event));
    // The window gets the second press just before the double click, so both flags already
    // describe that press.
    case QEvent::MouseButtonDblClick: return _pressWithheld || _targetChanged;
    case QEvent::MouseMove: return _move(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return _release(*static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

bool DragScrolling::_press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    QWidget* target = _window->childAt(event.position().toPoint());
    _targetChanged = std::exchange(_target, target) != target;
    _candidates = kineticAreasAround(target);
    _dragged = nullptr;
    _start = event.position();
    _startTime = event.timestamp();
    _pressWithheld = false;
    for (const auto& area : std::as_const(_candidates)) {
        QScroller* scroller = QScroller::scroller(area->viewport());
        // An area still gliding from a flick makes this touch a catch, not a tap. The loop runs on
        // to stop the outer areas too.
        _pressWithheld |= scroller->state() == QScroller::Scrolling;
        scroller->stop();
    }
    return _pressWithheld;
}

bool DragScrolling::_move(const QMouseEvent& event)
{
    const QPointF travel = event.position() - _start;
    // With a slop of 8, travel of (5, 4) adds up to 9 and starts a drag, while (4, 4) does not.
    if (!_dragged && event.buttons().testFlag(Qt::LeftButton) && travel.manhattanLength() > touchSlop) {
        const auto area =
            std::ranges::find_if(_candidates, [&](const auto& a) { return a && canScroll(a, travel); });
        // Nothing here can scroll that way, so the widget keeps its press; the next move tries
        // again.
        if (area == _candidates.end())
            return _pressWithheld;
        QScroller* scroller = QScroller::scroller((*area)->viewport());
        // The release sent here comes back through this filter into `_release`, which empties
        // `_candidates` and resets `_dragged`. So the scroller is fetched before, and `_dragged`
        // is set after.
        _cancelPress();
        _dragged = scroller;
        // Starts from the original point and time, so the travel within the slop is not lost.
        _feed(QScroller::InputPress, _start, _startTime);
    }
    _feed(QScroller::InputMove, event.position(), event.timestamp());
    return _pressWithheld;
}

bool DragScrolling::_release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    _feed(QScroller::InputRelease, event.position(), event.timestamp());
    _dragged = nullptr;
    _candidates.clear();
    // After a cancelled press the widget has had its release already, so the real one is withheld.
    return std::exchange(_pressWithheld, false);
}

/// A release outside every widget ends the press without making it a click.
void DragScrolling::_cancelPress()
{
    // If the press was withheld, no widget is waiting for a release.
    if (!_pressWithheld) {
        QMouseEvent release(QEvent::MouseButtonRelease, farAway, farAway, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(_window->windowHandle(), &release);
    }
    // Set after sending, because `_release` clears the flag on the way; set earlier, it would also
    // have withheld the release itself.
    _pressWithheld = true;
}

void DragScrolling::_feed(QScroller::Input input, QPointF position, quint64 time)
{
    if (!_dragged)
        return;
    const auto* viewport = static_cast<QWidget*>(_dragged->target());
    // Positions arrive in window coordinates, but the scroller expects those of its target
    // viewport.
    _dragged->handleInput(input, viewport->mapFrom(_window, position), qint64(time));
}

} // namespace qv
