/*
 * Builds a select box from the field definition's options; each pick goes straight to `saveEdit`.
 * `_build` must run before the other overrides, which use the box that it creates.
 */
#include "widgets/forms/QVFormItemSelect.h"

#include "widgets/controls/ISelectBox.h"
#include "widgets/popups/QVOverlayBox.h"

namespace qv {

QVFormItemSelect::QVFormItemSelect(const QString& obj, const QString& field, const Value& data)
    : QVFormItem(obj, field, data)
{
    if (_value.text().isEmpty() && !_definition.options.value(0).isEmpty())
        _fillIn(_definition.options.first());
}

void QVFormItemSelect::_build(QVOverlayBox& editor)
{
    _box = editor.addItem(SelectBoxFactory::newItem(0, label(), false));
    _box->setName("fieldElement");
    _box->setDataProvider(choicesOf(_definition.options));
    // Preset before `change` is connected, so that showing the stored value cannot itself trigger
    // a save.
    _box->setSelectedValue(value());
    connect(_box, &ISelectBox::change, this, &QVFormItem::saveEdit);
}

void QVFormItemSelect::_afterOpen()
{
    _box->open();
}

void QVFormItemSelect::_getEditValue()
{
    setValue(_box->selectedItem().label);
}

} // namespace qv
