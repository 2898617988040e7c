/*
 * Turns Qt scroll areas into drag-scrolled ones and builds a one-column area on top of that.
 * makeKinetic configures the viewport's QScroller and adds one indicator per axis. The ScrollArea
 * constructor calls it on itself, and from then on the column's layout supplies the size hints. A
 * layout request passes through event, which adapts the content's size policy before the base
 * class resizes the content.
 */
#include "widgets/controls/ScrollArea.h"

#include "support/Guard.h"
#include "widgets/controls/ScrollIndicator.h"
#include "widgets/style/Theme.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

namespace qv {
namespace {

constexpr Dp wheelStep{20};

QScrollerProperties touchProperties()
{
    QScrollerProperties properties;
    // DragScrolling has already told a drag from a tap when the scroller hears of it.
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.0);
    // At 1.0, the top of its range, a drag keeps to the axis it mostly follows.
    properties.setScrollMetric(QScrollerProperties::AxisLockThreshold, 1.0);
    for (const auto axis :
         {QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::VerticalOvershootPolicy})
        properties.setScrollMetric(axis, QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    return properties;
}

} // namespace

void makeKinetic(QAbstractScrollArea* area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In per-item mode the scroll bars count items instead of pixels, and a slow drag would jump
    // from row to row.
    if (auto* view = qobject_cast<QAbstractItemView*>(area)) {
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    QScroller::scroller(area->viewport())->setScrollerProperties(touchProperties());
    new ScrollIndicator(area, Qt::Horizontal);
    new ScrollIndicator(area, Qt::Vertical);
}

ScrollArea::ScrollArea(Qt::Orientation direction) : _direction(direction)
{
    auto* content = new QWidget;
    _column = new QVBoxLayout(content);
    _column->setContentsMargins({});
    _column->setSpacing(space::s);
    const bool vertical = direction == Qt::Vertical;
    // Across the scrolling direction, Ignored lets the content be squeezed to the viewport. Along
    // it, Minimum keeps the content at its size hint or more, so the excess scrolls.
    content->setSizePolicy(vertical ? QSizePolicy::Ignored : QSizePolicy::Minimum,
                           vertical ? QSizePolicy::Minimum : QSizePolicy::Ignored);
    setSizePolicy(QSizePolicy::Expanding, vertical ? QSizePolicy::Expanding : QSizePolicy::Fixed);

    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
    // This must follow setWidget, which turns the content's background filling on.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(wheelStep);
    makeKinetic(this);
}

int ScrollArea::scrollPosition() const
{
    return verticalScrollBar()->value();
}

void ScrollArea::vscrollTo(int scrollPos)
{
    callLater(this, [this, scrollPos] {
        // Layout requests still in the queue are delivered first, because setValue clamps to the
        // current range. If the range were still 0 to 0, a position of 300 would end up as 0.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A flick that is still running would overwrite the new position.
        QScroller::scroller(viewport())->stop();
        verticalScrollBar()->setValue(scrollPos);
    });
}

QSize ScrollArea::sizeHint() const
{
    return _column->totalSizeHint();
}

QSize ScrollArea::minimumSizeHint() const
{
    return {0, 0};
}

bool ScrollArea::hasHeightForWidth() const
{
    return _direction == Qt::Vertical && _column->hasHeightForWidth();
}

int ScrollArea::heightForWidth(int width) const
{
    return hasHeightForWidth() ? _column->totalHeightForWidth(width) : -1;
}

bool ScrollArea::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        // The size hint of wrapping content holds for another width, and would leave blank room to scroll
        // into.
        if (_direction == Qt::Vertical)
            widget()->setSizePolicy(QSizePolicy::Ignored,
                                    hasHeightForWidth() ? QSizePolicy::Ignored : QSizePolicy::Minimum);
        // The area's own hints come from the column, so the parent layout has to ask for them
        // again.
        updateGeometry();
    }
    return QScrollArea::event(event);
}

/// The soft keyboard shrinks the window; the input being typed in must stay in view.
void ScrollArea::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that ensureWidgetVisible measures against the new viewport
    // size and scroll range.
    QScrollArea::resizeEvent(event);
    QWidget* focused = window()->focusWidget();
    if (focused && focused->testAttribute(Qt::WA_InputMethodEnabled) && widget()->isAncestorOf(focused))
        ensureWidgetVisible(focused, 0, space::l);
}

} // namespace qv
