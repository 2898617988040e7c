#pragma once

#include <QIcon>
#include <QPixmap>

/// The application's pictures, by the names in assets/pictures.txt, for the density class in force.
/// "<dpi>" in a name stands for that class. A name without a picture gives a null pixmap, never an error.

namespace qv::Art {

/// The picture's resource, for a style sheet.
QString path(const QString& name);

/// At its own size, or scaled to `height` pixels.
QPixmap pixmap(const QString& name, int height = 0);

/// The picture's shape in one colour.
QPixmap tinted(const QString& name, const QColor& color, int height = 0);

/// The frames of an animation, which is drawn as a strip of squares.
QList<QPixmap> frames(const QString& name);

QIcon applicationIcon();

} // namespace qv::Art
