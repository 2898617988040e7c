/*
 * Paints its whole area in the scrim colour at a variable opacity, repainting when that value
 * changes, and stops mouse events from reaching its parent widget.
 */
#include "widgets/popups/Scrim.h"

#include "widgets/style/Theme.h"

#include <QPainter>

namespace qv {

Scrim::Scrim(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void Scrim::setOpacity(double opacity)
{
    if (std::exchange(_opacity, opacity) != opacity)
        update();
}

void Scrim::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(_opacity);
    painter.fillRect(rect(), color::scrim);
}

} // namespace qv
