#pragma once

#include "widgets/popups/QVOverlayBox.h"

namespace qv {

class Clock;
class ProgressBar;

/// The loading screen: the running figure over a line of text and, when asked for, a progress bar.
class LoadingBox : public QVOverlayBox {
    Q_OBJECT
public:
    explicit LoadingBox(const QString& text);

    /// An empty text takes no room.
    void setLoadingMessage(const QString& text);
    void addProgressBar(Clock& clock);
    /// Null until one is added.
    ProgressBar* progressBar() const { return _progressBar; }

private:
    Label* _loaderLabel;
    ProgressBar* _progressBar = nullptr;
};

} // namespace qv
