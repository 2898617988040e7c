/*
 * A button that paints only its background, leaving the rest to a layout or a subclass. The
 * setters store the look and ask for a repaint, and paintEvent picks the colour by _lit.
 */
#include "widgets/controls/Tappable.h"

#include "widgets/controls/Card.h"
#include "widgets/style/Painting.h"

#include <QKeyEvent>
#include <QPainter>

namespace qv {

Tappable::Tappable(const QString& name)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Tappable::setFill(const QColor& resting, const QColor& pressed, const QColor& edge)
{
    _resting = resting;
    _pressed = pressed;
    _edge = edge;
    update();
}

void Tappable::setCornerRadius(int radius)
{
    _radius = radius;
    update();
}

bool Tappable::_lit() const
{
    return isDown() || (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

void Tappable::paintEvent(QPaintEvent*)
{
    const QColor& fill = _lit() ? _pressed : _resting;
    QPainter painter(this);
    const auto* card = qobject_cast<const Card*>(parentWidget());
    // A direct child of a card, with no radius of its own, paints the card's whole rounded shape
    // moved into its own coordinates; at y 50 the shape starts at -50. Clipping leaves rounded
    // corners only where the row meets the card's.
    if (card && _radius == 0)
        paintRounded(painter, card->rect().translated(-pos()), metric::cardRadius, fill);
    else
        paintRounded(painter, rect(), _radius, fill, _edge);
}

void Tappable::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

} // namespace qv
