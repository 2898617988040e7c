/*
 * Edits a telephone number under a dialling keyboard and writes it back through `formatPhone`. The
 * Save check and the Call button each judge the text in the input by a function of their own.
 */
#include "widgets/forms/QVFormItemPhone.h"

#include "platform/Device.h"
#include "support/Guard.h"
#include "widgets/Context.h"
#include "widgets/controls/Links.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/forms/FieldRules.h"
#include "widgets/popups/PopupService.h"

namespace qv {

void QVFormItemPhone::_build(QVOverlayBox& editor)
{
    _addInput(editor, label(), value(), _definition.maxlength);
    // The hyphen is escaped so that it stands for itself and not for a range.
    _restrictInput("0-9() \\-", Qt::ImhDialableCharactersOnly);
}

void QVFormItemPhone::_addButtons(QVOverlayBox& editor)
{
    QVFormItem::_addButtons(editor);
    // A name with "fax" in it, in capitals or not, gets no Call button.
    if (context.isPhone() && !field().contains("fax", Qt::CaseInsensitive))
        editor.addButton("Call", Button::Look::Tinted, guarded(this, [this] { _callNumber(); }))
            ->setArt("icon_call");
}

bool QVFormItemPhone::validateEdit()
{
    const bool acceptable = isPhoneAcceptable(_input->text());
    if (!acceptable)
        context.popups.alert("Please enter a valid phone number.");
    return acceptable;
}

void QVFormItemPhone::_getEditValue()
{
    setValue(formatPhone(_input->text()));
}

void QVFormItemPhone::_callNumber()
{
    const QString number = dialablePhone(_input->text());
    if (number.isEmpty())
        context.popups.alert("Please enter a valid 10 digit phone number.");
    else
        context.device.openUrl(telephoneLink(number));
}

} // namespace qv
