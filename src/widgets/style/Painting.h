#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPixmap;

namespace qv {

/// Fills a smooth rounded rectangle; a valid `edge` adds a hairline just inside it.
void paintRounded(QPainter& painter, const QRectF& area, double radius, const QColor& fill,
                  const QColor& edge = {});

/// Draws a picture at its own size in the middle of `area`.
void paintCentered(QPainter& painter, const QRect& area, const QPixmap& picture);

} // namespace qv
