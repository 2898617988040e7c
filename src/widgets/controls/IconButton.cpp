/*
 * Draws a pixmap in the centre of a square, fixed-size Tappable whose corners are rounded into a
 * circle.
 */
#include "widgets/controls/IconButton.h"

#include "widgets/style/Art.h"
#include "widgets/style/Painting.h"

#include <QPainter>

namespace qv {
namespace {
constexpr double disabledOpacity = 0.3;
}

IconButton::IconButton(const QString& art, const QString& name, const QColor& tint) : Tappable(name)
{
    setArt(art, tint);
    setSide(metric::control);
}

void IconButton::setArt(const QString& art, const QColor& tint)
{
    _picture = Art::tinted(art, tint);
    update();
}

void IconButton::setSide(int side)
{
    setFixedSize(side, side);
    // Half the side makes the circle: a side of 40 gets a radius of 20.
    setCornerRadius(side / 2);
}

void IconButton::paintEvent(QPaintEvent* event)
{
    // The background goes first, and at its own opacity; a disabled button fades just the picture.
    Tappable::paintEvent(event);
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
    paintCentered(painter, rect(), _picture);
}

HeaderButton::HeaderButton(const QString& sourceName, const QString& name)
    : IconButton(sourceName, name, color::onBrand)
{
    setFill(color::none, color::onBrandPressed);
}

} // namespace qv
