#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>

class QWidget;

namespace qv {

/// The type scale. Sizes follow the density class.
enum class Text { Display, Title, Heading, Body, BodyStrong, Small, SmallStrong, Caption, Overline, Tab };

namespace theme {

/// The density class everything is laid out in: 160, 240 or 320.
int density();

/// Sets the density class, the application font, the palette and the style sheet. Call before making widgets.
void apply(int densityClass);

QFont font(Text style);

/// Gives a widget the look that the style sheet defines for `[styleName="name"]`.
void setStyleName(QWidget* widget, const char* name);

} // namespace theme

/// Device pixels for a size given in 160-dpi units.
int dp(double size);

/// A size in 160-dpi units that turns into device pixels wherever an int is wanted.
struct Dp {
    double size;
    operator int() const { return dp(size); }
};

inline QMargins margins(int all)
{
    return {all, all, all, all};
}

inline QMargins margins(int horizontal, int vertical)
{
    return {horizontal, vertical, horizontal, vertical};
}

namespace color {
inline constexpr QColor brand{0x98, 0x00, 0x19};
inline constexpr QColor brandPressed{0x74, 0x00, 0x13};
inline constexpr QColor brandTint{0xFA, 0xEC, 0xEE}; ///< Badges, chosen rows, quiet buttons.
inline constexpr QColor brandTintPressed{0xF0, 0xD3, 0xD8};
inline constexpr QColor accent{0xAC, 0x16, 0x21}; ///< Links and highlighted text.
inline constexpr QColor onBrand{0xFF, 0xFF, 0xFF};
inline constexpr QColor onBrandPressed{0xFF, 0xFF, 0xFF, 0x38};
inline constexpr QColor ink{0x1F, 0x23, 0x28};
inline constexpr QColor muted{0x6B, 0x72, 0x80};
inline constexpr QColor faint{0xA3, 0xA8, 0xB2};   ///< Disabled text and chevrons.
inline constexpr QColor outline{0xC9, 0xCC, 0xD3}; ///< The edge of an input.
inline constexpr QColor hairline{0xE3, 0xE4, 0xE8};
inline constexpr QColor page{0xF4, 0xF4, 0xF6};
inline constexpr QColor card{0xFF, 0xFF, 0xFF};
inline constexpr QColor stripe{0xF9, 0xF9, 0xFB}; ///< Every second row of a table.
inline constexpr QColor fill{0xEC, 0xED, 0xF0};   ///< Secondary buttons, tracks, quiet inputs.
inline constexpr QColor fillPressed{0xD9, 0xDB, 0xE0};
inline constexpr QColor pressed{0x1F, 0x23, 0x28, 0x16}; ///< Laid over a row under the finger.
inline constexpr QColor scrim{0x1F, 0x23, 0x28, 0x80};
inline constexpr QColor notice{0x32, 0x36, 0x3C};
inline constexpr QColor positive{0x1A, 0x7F, 0x4B};
inline constexpr QColor none{0, 0, 0, 0};
} // namespace color

namespace space {
inline constexpr Dp xs{4};
inline constexpr Dp s{8};
inline constexpr Dp m{12};
inline constexpr Dp l{16};
inline constexpr Dp xl{24};
inline constexpr Dp page{10}; ///< Between a screen's edges and its content, and between its cards.
} // namespace space

namespace metric {
inline constexpr Dp hairline{0.7};
inline constexpr Dp controlRadius{9};
inline constexpr Dp cardRadius{12};
inline constexpr Dp popupRadius{16};
inline constexpr Dp smallIcon{16};
inline constexpr Dp icon{22};
inline constexpr Dp compactControl{32}; ///< The height of buttons in bars.
inline constexpr Dp control{40};        ///< The height of buttons and inputs.
inline constexpr Dp row{44};
inline constexpr Dp bar{44};
inline constexpr Dp editorWidth{440};
inline constexpr Dp readingWidth{620}; ///< One column of rows grows no wider on a tablet.
inline constexpr Dp wideWindow{520};   ///< From this width on, things sit side by side.
} // namespace metric

} // namespace qv
