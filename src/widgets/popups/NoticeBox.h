#pragma once

#include "platform/Clock.h"
#include "widgets/popups/QVOverlayBox.h"

namespace qv {

/// A short message that blocks nothing. It closes on a tap or when its time is up.
class NoticeBox : public QVOverlayBox {
    Q_OBJECT
public:
    NoticeBox(const QString& content, Clock& clock, std::chrono::milliseconds timeToDisplay);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Timer _timer;
};

} // namespace qv
