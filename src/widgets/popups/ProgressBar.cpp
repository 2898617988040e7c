/*
 * Paints a percentage as a rounded bar with its number in the middle, and can raise it by timer.
 * Each change goes through _show(), which stores the value, updates the accessible name and
 * repaints; both setters stop a running creep first, so the latest call wins.
 */
#include "widgets/popups/ProgressBar.h"

#include "widgets/style/Painting.h"
#include "widgets/style/Theme.h"

#include <QPainter>

#include <cmath>

namespace qv {
namespace {

constexpr Dp barHeight{20};
constexpr std::chrono::milliseconds creepTick{2000};
constexpr double full = 100;
constexpr double creepLimit = 99;

QString percentText(double value)
{
    return QString::number(std::round(value * 10) / 10) + '%';
}

} // namespace

ProgressBar::ProgressBar(Clock& clock) : _timedInt(clock)
{
    setFixedHeight(barHeight);
    setFont(theme::font(Text::SmallStrong));
    _show(0);
}

void ProgressBar::setValue(double value)
{
    _timedInt.stop();
    _show(value > 0 ? std::min(std::round(value), full) : 0);
}

void ProgressBar::setTimedAmount(double target, double usualTime, double step)
{
    _timedInt.stop();
    target = std::min(target, full);
    // Written as a negation so that a NaN target also returns here, like one less than 1 above the
    // current value.
    if (!(target - _value >= 1))
        return;
    // Going from 0 to 90 in 6 seconds is 15 a second, so 30 for each two-second tick; the step is
    // at least 1.
    if (step < 0)
        step = std::max(std::floor((target - _value) / usualTime) * 2, 1.0);
    _timedInt.startRepeating(creepTick, [this, target, step] {
        _show(std::min({_value + step, creepLimit, target}));
    });
}

void ProgressBar::_show(double value)
{
    _value = value;
    setAccessibleName(percentText(value));
    update();
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto paintLayer = [&](const QColor& fill, const QColor& ink) {
        paintRounded(painter, rect(), height() / 2.0, fill);
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, percentText(_value));
    };
    paintLayer(color::fill, color::ink);
    // The second layer is clipped to the filled part, so the digits change colour exactly where
    // the fill ends.
    painter.setClipRect(0, 0, qRound(_value * width() / full), height());
    paintLayer(color::accent, color::onBrand);
}

} // namespace qv
