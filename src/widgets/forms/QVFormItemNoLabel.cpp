/*
 * Hides the field's label and lets a placeholder made from it stand in while there is no value.
 */
#include "widgets/forms/QVFormItemNoLabel.h"

#include "widgets/controls/Label.h"

namespace qv {

QVFormItemNoLabel::QVFormItemNoLabel(const QString& obj, const QString& field, const Value& data)
    : QVFormItemTextarea(obj, field, data)
{
    _nameLabel->hide();
}

bool QVFormItemNoLabel::isValid() const
{
    return !_definition.required || !_isEmpty();
}

void QVFormItemNoLabel::_build(QVOverlayBox& editor)
{
    QVFormItemTextarea::_build(editor);
    // The placeholder itself counts as empty, so with the label "Notes" a value of "No Notes"
    // opens as a blank input.
    if (_isEmpty())
        _setEditText({});
}

void QVFormItemNoLabel::_setUIValue()
{
    _valueLabel->setText(_isEmpty() ? _emptyVal() : value());
    theme::setStyleName(_valueLabel, _isEmpty() ? "viewLabelFull" : "viewVal");
}

} // namespace qv
