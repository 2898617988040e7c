/*
 * Paints a checkable tab button in one of two arrangements, chosen by the compact flag, which also
 * decides the size hint and the maximum width. The checked state selects the icon, the fill and
 * the text colour; it is set from outside, as a tap does not change it.
 */
#include "widgets/navigation/TabButton.h"

#include "widgets/style/Art.h"
#include "widgets/style/Painting.h"

#include <QPainter>

namespace qv {
namespace {
constexpr Dp buttonHeight{52};
constexpr Dp compactHeight{40};
constexpr Dp widest{96};
constexpr Dp widestCompact{132};
constexpr Dp iconGap{6};
constexpr Dp tileInset{2};
constexpr Dp iconSide{23};
} // namespace

TabButton::TabButton(const QString& key, const QString& label)
    : Tappable(label + " tab"), _icon(Art::pixmap("icon_phone_" + key, iconSide)),
      _selectedIcon(Art::pixmap("icon_phone_" + key + "_down", iconSide))
{
    setText(label);
    setCheckable(true);
    setFont(theme::font(Text::Tab));
    setMaximumWidth(widest);
    // With the width hint ignored, buttons of equal stretch share the bar evenly, up to the
    // maximum width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TabButton::setCompact(bool compact)
{
    // Stores the new value and compares the old one, so repeated calls during a resize cost no new
    // layout.
    if (std::exchange(_compact, compact) == compact)
        return;
    setMaximumWidth(compact ? widestCompact : widest);
    updateGeometry();
    update();
}

QSize TabButton::sizeHint() const
{
    return _compact ? QSize(widestCompact, compactHeight) : QSize(widest, buttonHeight);
}

void TabButton::paintEvent(QPaintEvent*)
{
    const QRect tile = rect().marginsRemoved(margins(tileInset, space::xs));
    const QColor selectedFill = _lit() ? color::brandPressed : color::brand;
    const QColor plainFill = _lit() ? color::brandTint : color::none;
    const QPixmap& icon = isChecked() ? _selectedIcon : _icon;

    QPainter painter(this);
    paintRounded(painter, tile, metric::cardRadius, isChecked() ? selectedFill : plainFill);
    painter.setPen(isChecked() ? color::onBrand : color::brand);
    if (_compact) {
        // The icon and the label side by side, the pair centred in the tile.
        const int room = tile.width() - icon.width() - iconGap - 2 * tileInset;
        // The label is shortened before it is measured, so that the pair is centred by what is
        // really drawn. In a tile 100 wide with an icon of 23, a gap of 6 and insets of 2, `room`
        // is 67. A label of 40 makes a pair of 69, which starts 15 in; one that fills the room
        // starts 2 in, right at the inset.
        const QString label = fontMetrics().elidedText(text(), Qt::ElideRight, std::max(room, 0));
        const int pair = icon.width() + iconGap + fontMetrics().horizontalAdvance(label);
        const int left = tile.left() + std::max((tile.width() - pair) / 2, int(tileInset));
        paintCentered(painter, {left, tile.top(), icon.width(), tile.height()}, icon);
        painter.drawText(QRect(left + icon.width() + iconGap, tile.top(), room, tile.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        return;
    }
    const QRect content = tile.marginsRemoved(margins(0, tileInset));
    // The label takes the bottom strip, one line of text plus an inset below it, and the icon is
    // centred in what is left above.
    const QRect labelArea = content.adjusted(0, content.height() - fontMetrics().height() - tileInset, 0, 0);
    paintCentered(painter, {content.topLeft(), labelArea.topRight()}, icon);
    painter.drawText(labelArea, Qt::AlignHCenter | Qt::AlignTop,
                     fontMetrics().elidedText(text(), Qt::ElideRight, tile.width()));
}

} // namespace qv
