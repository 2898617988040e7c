/*
 * A wheel of labels driven by a scroll bar: the bar's value divided by the row height is the row
 * in the middle, and that row modulo the label count is the index. Drags move the bar through the
 * QScroller, while taps, arrow keys and the mouse wheel go through _step to setIndex. Both ways
 * lead to scrollContentsBy, the one place that changes _index and emits indexChanged, so a
 * setIndex from code can emit it too.
 */
#include "widgets/controls/SpinnerWheel.h"

#include "widgets/style/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

#include <cmath>

namespace qv {
namespace {

constexpr int rowsEachSide = 2;
constexpr Dp wheelRow{36};
constexpr double fadePerRow = 0.3;
/// An endless wheel is this many copies of its labels, entered in the middle: no flick reaches an end.
constexpr int turns = 401;

} // namespace

SpinnerWheel::SpinnerWheel(const QString& name, QStringList labels, bool endless)
    : _labels(std::move(labels)), _endless(endless)
{
    setObjectName(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);

    // The window's drag handling feeds the scroller of whichever area lies under the finger.
    QScroller* scroller = QScroller::scroller(viewport());
    QScrollerProperties motion = scroller->scrollerProperties();
    motion.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                           QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    motion.setScrollMetric(QScrollerProperties::DragStartDistance, 0);
    scroller->setScrollerProperties(motion);
    // Snap positions lie at multiples of the row height, so a flick settles on a whole row.
    scroller->setSnapPositionsY(0, rowHeight());
    setIndex(0);
}

int SpinnerWheel::rowHeight()
{
    return wheelRow;
}

void SpinnerWheel::setLabels(QStringList labels)
{
    if (labels == _labels)
        return;
    QScroller::scroller(viewport())->stop();
    _labels = std::move(labels);
    // This also recomputes the scroll range for the new count. If 31 labels shrink to 28 while
    // index 30 is chosen, the clamp in setIndex selects 27.
    setIndex(_index);
}

void SpinnerWheel::setIndex(int index)
{
    // An endless wheel is entered in its middle copy: with 12 labels, index 3 becomes row 3 + 12 *
    // 200 = 2403, with 200 copies on either side.
    const int row = std::clamp(index, 0, _count() - 1) + (_endless ? _count() * (turns / 2) : 0);
    QScroller::scroller(viewport())->stop();
    // The range comes before the value, which would otherwise be clamped to the old range.
    verticalScrollBar()->setRange(0, (_rowCount() - 1) * rowHeight());
    verticalScrollBar()->setValue(row * rowHeight());
    // If the bar moved, scrollContentsBy has already updated _index. This line also covers a bar
    // that stayed put while the label's text changed.
    setAccessibleDescription(_labels[_index]);
}

QSize SpinnerWheel::sizeHint() const
{
    return minimumSizeHint() + QSize(space::l, 0);
}

QSize SpinnerWheel::minimumSizeHint() const
{
    const QFontMetrics metrics(theme::font(Text::Heading));
    int widest = 0;
    for (const QString& label : _labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return {widest, (2 * rowsEachSide + 1) * rowHeight()};
}

void SpinnerWheel::scrollContentsBy(int, int)
{
    viewport()->update();
    // Position 2403.4 with 12 labels rounds to row 2403 and gives index 3. Many small moves stay
    // within one row, so the signal is sent only when the index differs.
    const int index = qRound(_position()) % _count();
    if (index == _index)
        return;
    _index = index;
    setAccessibleDescription(_labels[index]);
    emit indexChanged();
}

void SpinnerWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int middle = qRound(_position());
    // One row more than rest at each side is painted, because a wheel between two rows shows part
    // of another.
    const int last = std::min(middle + rowsEachSide + 1, _rowCount() - 1);
    for (int row = std::max(middle - rowsEachSide - 1, 0); row <= last; ++row)
        _paintRow(painter, row);
}

void SpinnerWheel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

// The distance from the middle is turned into whole rows: if a row is 36 high, a tap 40 below the
// middle rounds to one row down.
void SpinnerWheel::mouseReleaseEvent(QMouseEvent* event)
{
    // A drag ends with a release far outside, so that it is no tap.
    if (rect().contains(event->pos()))
        _step(qRound((event->position().y() - height() / 2.0) / rowHeight()));
}

void SpinnerWheel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        // Past the scroll area, whose page keys would leave the wheel between two rows.
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    _step(event->key() == Qt::Key_Up ? -1 : 1);
}

void SpinnerWheel::wheelEvent(QWheelEvent* event)
{
    // Small deltas add up until they make a step. With 120 to a step, three deltas of 50 reach
    // 150, which turns the wheel back by one row and leaves 30 for the next event.
    _wheelAngle += event->angleDelta().y();
    _step(-_wheelAngle / QWheelEvent::DefaultDeltasPerStep);
    _wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
}

int SpinnerWheel::_rowCount() const
{
    return _endless ? _count() * turns : _count();
}

double SpinnerWheel::_position() const
{
    return double(verticalScrollBar()->value()) / rowHeight();
}

void SpinnerWheel::_step(int rows)
{
    const int target = _index + rows;
    // The count is added because the remainder of a negative number is negative in C++: with 12
    // labels, one step up from index 0 gives -1, then 11. Without wrapping, setIndex clamps the
    // target.
    setIndex(_endless ? (target % _count() + _count()) % _count() : target);
}

void SpinnerWheel::_paintRow(QPainter& painter, int row) const
{
    const double distance = row - _position();
    const bool chosen = std::abs(distance) < 0.5;
    painter.setFont(theme::font(chosen ? Text::Heading : Text::Body));
    painter.setPen(chosen ? color::brand : color::ink);
    // A row two away from the middle is painted at 1 - 0.3 * 2 = 0.4 opacity.
    painter.setOpacity(std::max(0.0, 1 - fadePerRow * std::abs(distance)));
    const double top = (height() - rowHeight()) / 2.0 + distance * rowHeight();
    painter.drawText(QRectF(0, top, width(), rowHeight()), Qt::AlignCenter, _labels[row % _count()]);
}

} // namespace qv
