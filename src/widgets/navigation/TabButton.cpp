#include "widgets/navigation/TabButton.h"

#include "widgets/style/Art.h"
#include "widgets/style/Painting.h"

#include <QPainter>

namespace qv {
namespace {
constexpr Dp buttonHeight{52};
constexpr Dp widest{96};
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
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize TabButton::sizeHint() const
{
    return {widest, buttonHeight};
}

void TabButton::paintEvent(QPaintEvent*)
{
    const QRect tile = rect().marginsRemoved(margins(tileInset, space::xs));
    const QColor selectedFill = _lit() ? color::brandPressed : color::brand;
    const QColor plainFill = _lit() ? color::brandTint : color::none;
    const QRect content = tile.marginsRemoved(margins(0, tileInset));
    const QRect labelArea = content.adjusted(0, content.height() - fontMetrics().height() - tileInset, 0, 0);

    QPainter painter(this);
    paintRounded(painter, tile, metric::cardRadius, isChecked() ? selectedFill : plainFill);
    paintCentered(painter, {content.topLeft(), labelArea.topRight()}, isChecked() ? _selectedIcon : _icon);
    painter.setPen(isChecked() ? color::onBrand : color::brand);
    painter.drawText(labelArea, Qt::AlignHCenter | Qt::AlignTop,
                     fontMetrics().elidedText(text(), Qt::ElideRight, tile.width()));
}

} // namespace qv
