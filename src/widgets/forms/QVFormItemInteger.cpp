/*
 * Guards a whole number twice: the input admits digits alone, and Save is refused while
 * `_problemWith` returns a message.
 */
#include "widgets/forms/QVFormItemInteger.h"

#include "widgets/Context.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/forms/FieldRules.h"
#include "widgets/popups/PopupService.h"

namespace qv {

void QVFormItemInteger::_build(QVOverlayBox& editor)
{
    QVFormItem::_build(editor);
    _restrictInput("0-9", Qt::ImhDigitsOnly);
}

// Final, so a subclass changes the rule through `_problemWith` and keeps the alert.
bool QVFormItemInteger::validateEdit()
{
    const QString problem = _problemWith(_input->text());
    if (!problem.isEmpty())
        context.popups.alert(problem, "Invalid Input");
    return problem.isEmpty();
}

void QVFormItemInteger::_getEditValue()
{
    setValue(_input->text().isEmpty() ? "0" : _input->text());
}

QString QVFormItemInteger::_problemWith(const QString& text) const
{
    return wholeNumberProblem(text);
}

} // namespace qv
