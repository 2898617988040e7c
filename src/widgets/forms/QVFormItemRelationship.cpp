/*
 * Lets a picker choose the related record and keeps its text in `_value` and its id in `_dbvalue`.
 * A tap on the row opens the picker, and its `saved` signal sets both values, so the editor box of
 * the base class is not used.
 */
#include "widgets/forms/QVFormItemRelationship.h"

#include "support/Values.h"
#include "widgets/controls/Label.h"
#include "widgets/forms/RelPicker.h"

#include <QHBoxLayout>

namespace qv {

QVFormItemRelationship::QVFormItemRelationship(const QString& obj, const QString& field, const Value& data)
    : QVFormItem(obj, field, data),
      _picker(new RelPicker(_definition.rel.value_or(Relation{}).table, field, label(), data))
{
    _value = _picker->text();
    // When the field holds a name and not an id, the id comes from its "_stored" companion:
    // "client" falls back to "client_stored".
    _dbvalue = toId(isId(data[field]) ? data[field] : data[field + "_stored"]);

    // The whole row is the target, and lights up as one.
    _picker->setAttribute(Qt::WA_TransparentForMouseEvents);
    _picker->setFocusPolicy(Qt::NoFocus);
    _picker->setSizePolicy(_valueLabel->sizePolicy());
    _row->addWidget(_picker, _row->stretch(_row->indexOf(_valueLabel)));
    _valueLabel->hide();

    connect(_picker, &RelPicker::saved, this, [this](const ACEvent& pick) {
        _setValues(pick.selectedItem["value"], pick.selectedItem["id"]);
        _announceChange();
    });
}

bool QVFormItemRelationship::isValid() const
{
    return !_definition.required || isId(_dbvalue) || !value().isEmpty();
}

bool QVFormItemRelationship::needsConversion() const
{
    // Text without an id needs converting, and so does text set since the item was made, even
    // beside an id.
    return !value().isEmpty() && (isTouched() || !isId(_dbvalue));
}

void QVFormItemRelationship::_clickHandler()
{
    if (_allowClick())
        _picker->open();
}

void QVFormItemRelationship::_setUIValue()
{
    if (isTouched()) // Until then the picker may show a label that it has looked up itself.
        _picker->setText(value());
}

} // namespace qv
