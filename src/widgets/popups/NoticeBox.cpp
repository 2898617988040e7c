/*
 * Builds a one-label box at the bottom of the window that closes itself, either when the timer
 * started in the constructor fires or when a mouse release lands inside it.
 */
#include "widgets/popups/NoticeBox.h"

#include "widgets/controls/Label.h"

#include <QLayout>
#include <QMouseEvent>

namespace qv {

NoticeBox::NoticeBox(const QString& content, Clock& clock, std::chrono::milliseconds timeToDisplay)
    : QVOverlayBox({.sizeType = SIZE_WRAP, .positionType = POS_BOTTOM, .maxWidth = metric::editorWidth}),
      _timer(clock)
{
    setColors(color::notice);
    setCornerRadius(metric::cardRadius);
    layout()->setContentsMargins(margins(0, space::s));
    addItem(new Label(content, Text::Body, color::onBrand))->setAlignment(Qt::AlignCenter);
    _timer.startOnce(timeToDisplay, [this] { close(); });
}

void NoticeBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that slides off the box before its release leaves it open.
    if (rect().contains(event->position().toPoint()))
        close();
}

} // namespace qv
