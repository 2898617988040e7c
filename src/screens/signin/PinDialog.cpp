/*
 * Asks for a new PIN twice and hands it on when both entries agree. `open` shows the overlay and
 * makes the dialog as its child; "Save" and Return both run `_save`, which uses `_firstEntry` to
 * tell the first round from the second. A matching PIN or "Cancel" ends in `_close`, which hides
 * the box and then reports the PIN, or no value.
 */
#include "screens/signin/PinDialog.h"

#include "app/signin/Pin.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/popups/PopupService.h"

#include <QRegularExpressionValidator>

namespace qv {

void PinDialog::open(PopupService& popups, AppWindow::PinEntered entered)
{
    QVOverlayBox* box = popups.showOverlay({.sizeType = QVOverlayBox::SIZE_AUTO,
                                            .positionType = QVOverlayBox::POS_TOP,
                                            .maxWidth = metric::editorWidth});
    new PinDialog(popups, box, std::move(entered));
}

PinDialog::PinDialog(PopupService& popups, QVOverlayBox* box, AppWindow::PinEntered entered)
    : QObject(box), _popups(popups), _box(box), _entered(std::move(entered)),
      _prompt(box->addItem(new Label("Please enter a pin code between 4 and 6 digits long."))),
      _input(box->addItem(new SimpleTextInput("Pin code")))
{
    _input->setEchoMode(QLineEdit::Password);
    _input->setInputMethodHints(_input->inputMethodHints() | Qt::ImhDigitsOnly);
    _input->setValidator(new QRegularExpressionValidator(QRegularExpression("[.0-9]*"), _input));
    _input->setMaxLength(longestPin);
    connect(_input, &QLineEdit::returnPressed, this, &PinDialog::_save);
    connect(box, &PopupBox::opened, _input, qOverload<>(&QWidget::setFocus));

    box->addButton("Save", Button::Look::Primary, [this] { _save(); });
    box->addButton("Cancel", Button::Look::Secondary, [this] { _close({}); });
}

void PinDialog::_save()
{
    const QString pin = _input->text();
    // Checked in both rounds. With 1234 accepted first, 1234 closes the box, while 1243 brings the
    // alert and leaves `_firstEntry` as it was.
    if (!validatePin(pin)) {
        _popups.alert("Your pin code must be numbers only, and must be between 4 and 6 characters.", "Error");
    } else if (_firstEntry.isEmpty()) {
        _firstEntry = pin;
        _prompt->setText("Please re-enter your pin code.");
        _input->clear();
        _input->setFocus();
    } else if (pin != _firstEntry) {
        _popups.alert("Your pin codes did not match. Please try again.", "Error");
    } else {
        _close(pin);
    }
}

void PinDialog::_close(const std::optional<QString>& pin)
{
    // A Return or click once the box is no longer open does nothing, so `entered` is not run
    // again. The callback is captured by copy because the dialog may have gone with its box by
    // then.
    if (_box->isOpen())
        _popups.hideOverlay(_box, [entered = _entered, pin] { entered(pin); });
}

} // namespace qv
