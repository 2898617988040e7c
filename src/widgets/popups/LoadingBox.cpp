/*
 * Stacks a running figure, a message and an optional progress bar in an overlay box of fixed
 * width.
 */
#include "widgets/popups/LoadingBox.h"

#include "widgets/controls/Label.h"
#include "widgets/popups/ProgressBar.h"
#include "widgets/popups/QVRunningMan.h"

#include <QVBoxLayout>

namespace qv {
namespace {
/// Fixed, so that the box does not jump about as its text changes.
constexpr Dp boxWidth{208};
} // namespace

LoadingBox::LoadingBox(const QString& text)
    : QVOverlayBox({.sizeType = SIZE_WRAP, .width = boxWidth}), _loaderLabel(new Label({}, Text::BodyStrong))
{
    _delayEntrance();
    vgroup()->addWidget(new QVRunningMan, 0, Qt::AlignHCenter);
    addItem(_loaderLabel)->setAlignment(Qt::AlignCenter);
    // Goes through the setter so that an empty first text hides the label too.
    setLoadingMessage(text);
}

void LoadingBox::setLoadingMessage(const QString& text)
{
    _loaderLabel->setText(text);
    _loaderLabel->setVisible(!text.isEmpty());
}

void LoadingBox::addProgressBar(Clock& clock)
{
    // Meant to be called once: each call appends another bar, and progressBar() answers only the
    // latest.
    _progressBar = addItem(new ProgressBar(clock));
}

} // namespace qv
