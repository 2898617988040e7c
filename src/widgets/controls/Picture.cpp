/*
 * Shows a piece of tinted art at its own size; setArt, which the constructor also uses, resizes
 * the widget with each new picture.
 */
#include "widgets/controls/Picture.h"

#include "widgets/style/Art.h"

namespace qv {

Picture::Picture(const QString& art, const QColor& tint, int height) : _height(height)
{
    setAlignment(Qt::AlignCenter);
    setArt(art, tint);
}

void Picture::setArt(const QString& art, const QColor& tint)
{
    const QPixmap picture = Art::tinted(art, tint, _height);
    setPixmap(picture);
    setFixedSize(picture.size());
}

} // namespace qv
