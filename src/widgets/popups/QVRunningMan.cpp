/*
 * Shows a list of pixmaps in turn, with a timer that runs between the show and hide events.
 */
#include "widgets/popups/QVRunningMan.h"

#include "widgets/style/Art.h"
#include "widgets/style/Painting.h"
#include "widgets/style/Theme.h"

#include <QPainter>

namespace qv {
namespace {
constexpr Dp side{133.4};
constexpr int frameMs = 60;
} // namespace

QVRunningMan::QVRunningMan() : _frames(Art::frames("running_<dpi>"))
{
    setFixedSize(side, side);
    setAccessibleName("Busy");
}

void QVRunningMan::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // value() yields a null pixmap when there are no frames, where indexing would be out of range.
    paintCentered(painter, rect(), _frames.value(_shown));
}

void QVRunningMan::showEvent(QShowEvent*)
{
    _timer.start(frameMs, this);
}

void QVRunningMan::hideEvent(QHideEvent*)
{
    _timer.stop();
}

void QVRunningMan::timerEvent(QTimerEvent*)
{
    // Goes back to 0 after the last frame, and stays at 0 for an empty list.
    _shown = _shown + 1 < _frames.size() ? _shown + 1 : 0;
    update();
}

} // namespace qv
