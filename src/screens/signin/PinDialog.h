#pragma once

#include "app/AppWindow.h"

#include <QObject>

namespace qv {

class Label;
class PopupService;
class QVOverlayBox;
class SimpleTextInput;

/// The box in which the user types a new PIN twice. It belongs to its box and goes with it.
class PinDialog : public QObject {
public:
    /// `entered` runs once the box has closed by "Save" or "Cancel".
    static void open(PopupService& popups, AppWindow::PinEntered entered);

private:
    PinDialog(PopupService& popups, QVOverlayBox* box, AppWindow::PinEntered entered);

    void _save();
    void _close(const std::optional<QString>& pin);

    PopupService& _popups;
    QVOverlayBox* _box;
    AppWindow::PinEntered _entered;
    Label* _prompt;
    SimpleTextInput* _input;
    /// Empty until the first "Save" has been accepted.
    QString _firstEntry;
};

} // namespace qv
