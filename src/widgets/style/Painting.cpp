/*
 * Two drawing helpers for widgets that paint themselves; the caller supplies the painter.
 */
#include "widgets/style/Painting.h"

#include "widgets/style/Theme.h"

#include <QPainter>
#include <QPixmap>

namespace qv {

void paintRounded(QPainter& painter, const QRectF& area, double radius, const QColor& fill,
                  const QColor& edge)
{
    // The pen straddles the outline it follows, so the rectangle shrinks by half the pen's width:
    // a 1 px edge moves it in by 0.5 and stays inside the area.
    const double weight = edge.isValid() ? int(metric::hairline) : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge.isValid() ? QPen(edge, weight) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(weight / 2, weight / 2, -weight / 2, -weight / 2), radius, radius);
    painter.restore();
}

void paintCentered(QPainter& painter, const QRect& area, const QPixmap& picture)
{
    painter.drawPixmap(area.x() + (area.width() - picture.width()) / 2,
                       area.y() + (area.height() - picture.height()) / 2, picture);
}

} // namespace qv
