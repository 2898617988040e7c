/*
 * Holds the density class and derives the application's fonts, palette and style from it. apply()
 * stores the class and then rebuilds everything that depends on it, while dp() and density() read
 * the same variable at the time of the call. Pixel values taken earlier do not follow a later
 * change.
 */
#include "widgets/style/Theme.h"

#include "widgets/style/StyleSheet.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace qv {
namespace {

constexpr int baseDensity = 160;
int currentDensity = baseDensity;

struct Face {
    double size;
    QFont::Weight weight;
    double letterSpacing = 0;
};

Face faceOf(Text style)
{
    switch (style) {
    case Text::Display: return {22, QFont::Bold};
    case Text::Title: return {17, QFont::DemiBold};
    case Text::Heading: return {15, QFont::DemiBold};
    // Body shares the final return, which also covers a value outside the enum.
    case Text::Body: break;
    case Text::BodyStrong: return {14, QFont::DemiBold};
    case Text::Small: return {12.5, QFont::Normal};
    case Text::SmallStrong: return {12.5, QFont::DemiBold};
    case Text::Caption: return {11, QFont::Normal};
    case Text::Overline: return {11.5, QFont::DemiBold, 0.5};
    case Text::Tab: return {10, QFont::Medium};
    }
    return {14, QFont::Normal};
}

/// Replaces the desktop's palette, which may be a dark one.
QPalette palette()
{
    // This constructor derives a full palette from a button and a window colour; the calls below
    // replace the roles that must match the theme.
    QPalette colors(color::fill, color::page);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(role, color::ink);
    colors.setColor(QPalette::Base, color::card);
    colors.setColor(QPalette::PlaceholderText, color::muted);
    colors.setColor(QPalette::Highlight, color::brandTintPressed);
    colors.setColor(QPalette::HighlightedText, color::ink);
    colors.setColor(QPalette::Link, color::accent);
    return colors;
}

} // namespace

int dp(double size)
{
    // At density 240, 12.5 units are 18.75 pixels and become 19.
    return qRound(size * currentDensity / baseDensity);
}

int theme::density()
{
    return currentDensity;
}

void theme::apply(int densityClass)
{
    // Must come first, because the font and the style sheet below are computed from it.
    currentDensity = densityClass;
    // The style is chosen while no sheet is set, so a later change of density keeps it.
    if (qApp->styleSheet().isEmpty())
        QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(palette());
    QApplication::setFont(font(Text::Body));
    qApp->setStyleSheet(loadStyleSheet());
}

QFont theme::font(Text style)
{
    const Face face = faceOf(style);
    QFont result(QStringLiteral("Inter"));
    result.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setPixelSize(dp(face.size));
    result.setWeight(face.weight);
    // Spacing may be fractional, so it skips the rounding of dp(): 0.5 at density 240 stays 0.75.
    if (face.letterSpacing > 0)
        result.setLetterSpacing(QFont::AbsoluteSpacing, face.letterSpacing * currentDensity / baseDensity);
    return result;
}

void theme::setStyleName(QWidget* widget, const char* name)
{
    widget->setProperty("styleName", QString::fromLatin1(name));
    // Without this a plain QWidget does not paint the background its style sheet gives it.
    widget->setAttribute(Qt::WA_StyledBackground);
    // Qt matches property selectors when it polishes a widget, so one that is already polished
    // would keep its old look.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

} // namespace qv
