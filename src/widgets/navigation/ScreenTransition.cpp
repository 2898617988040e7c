/*
 * Animates a snapshot over its parent: one progress value runs from 0 to 1 and drives both the
 * offset and the opacity in paintEvent(). When the animation finishes, the widget deletes itself.
 */
#include "widgets/navigation/ScreenTransition.h"

#include "widgets/style/Theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace qv {
namespace {

constexpr int durationMs = 170;
constexpr Dp slide{56};

int travelOf(Transition transition)
{
    // Negative travel moves the picture left, positive right; a fade stays in place.
    return transition == Transition::Forward ? -slide : transition == Transition::Back ? int(slide) : 0;
}

} // namespace

ScreenTransition::ScreenTransition(QWidget* navigator, QPixmap picture, Transition transition)
    : QWidget(navigator), _picture(std::move(picture)), _travel(travelOf(transition))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(_picture.rect());
    // A child made after its parent is on display stays hidden until shown.
    show();

    auto* animation = new QVariantAnimation(this);
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _progress = value.toDouble();
        update();
    });
    connect(animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
    animation->start();
}

void ScreenTransition::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(1 - _progress);
    // With a travel of -56 and progress 0.5, the picture is drawn 28 to the left at half opacity.
    painter.drawPixmap(qRound(_travel * _progress), 0, _picture);
}

} // namespace qv
