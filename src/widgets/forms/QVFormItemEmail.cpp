/*
 * Adds to the plain text editor an e-mail keyboard and a button that opens a mail link for the
 * text now in the input, saved or not.
 */
#include "widgets/forms/QVFormItemEmail.h"

#include "platform/Device.h"
#include "support/Guard.h"
#include "widgets/Context.h"
#include "widgets/controls/Links.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/popups/PopupService.h"

namespace qv {

void QVFormItemEmail::_build(QVOverlayBox& editor)
{
    // The base makes `_input`, so it has to run before the keyboard is set.
    QVFormItem::_build(editor);
    _input->setInputMethodHints(Qt::ImhEmailCharactersOnly);
}

void QVFormItemEmail::_addButtons(QVOverlayBox& editor)
{
    QVFormItem::_addButtons(editor);
    editor.addButton("E-mail", Button::Look::Tinted, guarded(this, [this] { _writeEmail(); }))
        ->setArt("icon_mail");
}

void QVFormItemEmail::_writeEmail()
{
    if (_input->text().contains('@'))
        context.device.openUrl(mailLink(_input->text()));
    else
        context.popups.alert("Please enter a valid email address.");
}

} // namespace qv
