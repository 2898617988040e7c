/*
 * Draws a button with a label and optional art, centred as a pair, over what the base class
 * paints. The look fixes the colours once, in the constructor, and art set later is tinted with
 * the same ink. The size hints and the painting share one measure of the art's width, so they must
 * change together.
 */
#include "widgets/controls/Button.h"

#include "widgets/style/Art.h"
#include "widgets/style/Painting.h"

#include <QPainter>

namespace qv {
namespace {

constexpr double disabledOpacity = 0.4;
constexpr Dp artSide{18};
constexpr Dp artGap{6};

struct Colors {
    QColor ink;
    QColor resting;
    QColor pressed;
    QColor edge = {};
};

Colors colorsOf(Button::Look look)
{
    using enum Button::Look;
    switch (look) {
    case Primary: return {color::onBrand, color::brand, color::brandPressed};
    case Secondary: break;
    case Tinted: return {color::brand, color::brandTint, color::brandTintPressed};
    case Outlined: return {color::brand, color::card, color::brandTintPressed, color::outline};
    case Link: return {color::accent, color::none, color::brandTint};
    case BarPrimary: return {color::brand, color::onBrand, color::brandTintPressed};
    case BarSecondary: return {color::onBrand, color::onBrandPressed, color::brandPressed};
    case BarLink: return {color::onBrand, color::none, color::onBrandPressed};
    }
    // Secondary ends up here, as would a value outside the enum.
    return {color::ink, color::fill, color::fillPressed};
}

} // namespace

Button::Button(const QString& label, Look look)
{
    const Colors colors = colorsOf(look);
    _ink = colors.ink;
    if (look == Look::Link || look == Look::BarLink)
        _padding = space::s;
    setFill(colors.resting, colors.pressed, colors.edge);
    setCornerRadius(metric::controlRadius);
    setFont(theme::font(Text::BodyStrong));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setLabel(label);
}

void Button::setLabel(const QString& label)
{
    _label = label;
    setAccessibleName(label);
    // Qt takes a single & in a button's text as a shortcut mark, so "A & B" is passed on as "A &&
    // B". The plain label is kept for measuring and drawing.
    setText(QString(label).replace('&', "&&"));
}

void Button::setArt(const QString& name)
{
    _art = Art::tinted(name, _ink, artSide);
    updateGeometry();
    update();
}

void Button::setCompact()
{
    _height = metric::compactControl;
    // Never widens the narrower padding of the link looks.
    _padding = std::min<int>(_padding, space::m);
    setFont(theme::font(Text::SmallStrong));
    updateGeometry();
}

int Button::_artWidth() const
{
    // The gap counts only between art and a label: with art 18 wide and a gap of 6, this is 24
    // with a label and 18 without.
    return _art.isNull() ? 0 : _art.width() + (_label.isEmpty() ? 0 : int(artGap));
}

QSize Button::sizeHint() const
{
    return {_artWidth() + fontMetrics().horizontalAdvance(_label) + 2 * _padding, _height};
}

QSize Button::minimumSizeHint() const
{
    // A button may shrink to a square, with its label cut short by paintEvent; one that is already
    // narrower keeps its width.
    return {std::min(_height, sizeHint().width()), _height};
}

void Button::paintEvent(QPaintEvent* event)
{
    Tappable::paintEvent(event);
    const int room = width() - _artWidth() - space::s;
    const QString shown = fontMetrics().elidedText(_label, Qt::ElideRight, room);
    // Centres by the shortened text. At a width of 200, with 24 for the art and 76 for the text,
    // the art starts at 50 and the text at 74.
    const int left = (width() - _artWidth() - fontMetrics().horizontalAdvance(shown)) / 2;

    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
    paintCentered(painter, {left, 0, _art.width(), height()}, _art);
    painter.setPen(_ink);
    painter.drawText(rect().adjusted(left + _artWidth(), 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                     shown);
}

TextButton::TextButton(const QString& label) : Button(label, Look::Link) {}

QVButton::QVButton(bool isRed) : Button({}, isRed ? Look::BarPrimary : Look::BarSecondary), isRed(isRed)
{
    setCompact();
}

QVButton* QVButtonFactory::newButton(bool isRed)
{
    // Made without a parent, so the caller has to give it an owner.
    return new QVButton(isRed);
}

} // namespace qv
