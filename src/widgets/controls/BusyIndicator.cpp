/*
 * Paints an arc whose starting angle comes from a looping animation. The animation runs between
 * the show and hide events, and each new value repaints just the ring's rectangle.
 */
#include "widgets/controls/BusyIndicator.h"

#include "widgets/controls/Label.h"
#include "widgets/style/Theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace qv {

namespace {

constexpr int fullCircle = 360 * 16; // QPainter counts sixteenths of a degree.
constexpr int turnMs = 900;
constexpr Dp stroke{2.5};

} // namespace

// The ring widget draws nothing itself: it holds a place in the layout, and paintEvent draws at
// its geometry.
BusyIndicator::BusyIndicator(const QString& caption) : _ring(new QWidget)
{
    setAccessibleName(caption.isEmpty() ? "Busy" : caption);
    setFixedHeight(metric::control);
    _ring->setFixedSize(metric::icon, metric::icon);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(space::s);
    row->addStretch();
    row->addWidget(_ring);
    if (!caption.isEmpty())
        row->addWidget(new Label(caption, Text::Body, color::muted));
    row->addStretch();

    // Qt counts angles counter-clockwise, so a falling value turns the ring clockwise. Both ends
    // are the same position, so the loop shows no jump.
    _angle.setStartValue(fullCircle);
    _angle.setEndValue(0);
    _angle.setDuration(turnMs);
    _angle.setLoopCount(-1);
    connect(&_angle, &QVariantAnimation::valueChanged, this, [this] { update(_ring->geometry()); });
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color::brand, stroke, Qt::SolidLine, Qt::RoundCap));
    // Drawn inside the edge by the stroke's width so that the line is not cut off.
    painter.drawArc(_ring->geometry().marginsRemoved(margins(stroke)), _angle.currentValue().toInt(),
                    fullCircle * 3 / 4);
}

void BusyIndicator::showEvent(QShowEvent*)
{
    _angle.start();
}

void BusyIndicator::hideEvent(QHideEvent*)
{
    _angle.stop();
}

} // namespace qv
