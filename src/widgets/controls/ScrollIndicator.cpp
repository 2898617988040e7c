/*
 * Draws a thin mark over a scroll area, placed and sized from one of its scroll bars. A change of
 * the bar's value runs _follow, which moves and shows the mark and restarts a one-shot timer; the
 * mark hides when the timer runs out.
 */
#include "widgets/controls/ScrollIndicator.h"

#include "widgets/style/Painting.h"
#include "widgets/style/Theme.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

namespace qv {
namespace {
constexpr Dp thickness{3};
constexpr Dp inset{2};
constexpr int shownMs = 700;
} // namespace

ScrollIndicator::ScrollIndicator(QAbstractScrollArea* area, Qt::Orientation direction)
    : QWidget(area), _bar(direction == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    _fade.setSingleShot(true);
    connect(&_fade, &QTimer::timeout, this, &QWidget::hide);
    connect(_bar, &QScrollBar::valueChanged, this, &ScrollIndicator::_follow);
}

void ScrollIndicator::_follow()
{
    // The sums use 64 bits because track times value can exceed an int in very long content.
    const qint64 range = _bar->maximum() - _bar->minimum();
    if (range <= 0) {
        hide();
        return;
    }
    const bool vertical = _bar->orientation() == Qt::Vertical;
    // Transposing lets the same sums serve both directions: height runs along the bar, width
    // across it.
    const QSize area = vertical ? parentWidget()->size() : parentWidget()->size().transposed();
    const qint64 track = area.height() - 2 * inset;
    // The length is the page's share of the content: a track of 400, a page of 400 and a range of
    // 1200 give 400 * 400 / 1600 = 100. The lower limit keeps the mark visible in long content.
    const int length = std::max<int>(space::xl, int(track * _bar->pageStep() / (range + _bar->pageStep())));
    const int along = inset + int((track - length) * (_bar->value() - _bar->minimum()) / range);
    const int across = area.width() - inset - thickness;
    setGeometry(vertical ? QRect(across, along, thickness, length) : QRect(along, across, length, thickness));
    raise();
    show();
    _fade.start(shownMs);
}

void ScrollIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRounded(painter, rect(), thickness / 2.0, color::faint);
}

} // namespace qv
