/*
 * Edits a list of options as ticks, with the text for reading joined by ", " and the stored one by
 * ",". Opening ticks the rows found in the shown text; saving rebuilds both texts from the ticked
 * rows.
 */
#include "widgets/forms/QVFormItemChecks.h"

#include "widgets/controls/ChoiceList.h"
#include "widgets/forms/FieldRules.h"
#include "widgets/popups/QVOverlayBox.h"

namespace qv {

QVFormItemChecks::QVFormItemChecks(const QString& obj, const QString& field, const Value& data)
    : QVFormItem(obj, field, data)
{
    // Reads as it would after an edit, unless it holds more than the options account for.
    const QStringList ticked = chosenOptions(_value.text(), _definition.options);
    if (ticked.join(',') == _value.text())
        _value = ticked.join(", ");
}

void QVFormItemChecks::_build(QVOverlayBox& editor)
{
    const QStringList& options = _definition.options;
    _list = editor.addElement(new ChoiceList(ChoiceList::Marks::Multiple));
    _list->setChoices(choicesOf(options));
    for (const QString& option : chosenOptions(value(), options))
        _list->setChosen(int(options.indexOf(option)));
}

// Only rows of the list are read, so text that matches no option is gone after a save.
void QVFormItemChecks::_getEditValue()
{
    QStringList ticked;
    for (const int row : _list->chosenRows())
        ticked.append(_definition.options[row]);
    _setValues(ticked.join(", "), ticked.join(','));
}

} // namespace qv
