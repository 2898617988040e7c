/*
 * Lists the options with one mark and ties each row to the option at the same index, both when
 * opening and when saving.
 */
#include "widgets/forms/QVFormItemRadio.h"

#include "widgets/controls/ChoiceList.h"
#include "widgets/popups/QVOverlayBox.h"

namespace qv {

void QVFormItemRadio::_build(QVOverlayBox& editor)
{
    _list = editor.addElement(new ChoiceList(ChoiceList::Marks::Radio));
    _list->setChoices(choicesOf(_definition.options));
    // A value that is no option gives -1 here.
    _list->setChosen(int(_definition.options.indexOf(value())));
}

void QVFormItemRadio::_getEditValue()
{
    if (const QList<int> chosen = _list->chosenRows(); !chosen.isEmpty())
        setValue(_definition.options[chosen.first()]);
}

} // namespace qv
