/*
 * Shows a postal address as one line of text and edits it in five inputs, one for each row of the
 * table below. The stored record stays in `_dbvalue` and the line built from it in `_value`.
 * Opening fills the inputs from the record; saving rebuilds the record from them and passes it
 * through `setDbvalue`, which renews both.
 */
#include "widgets/forms/QVFormItemAddress.h"

#include "widgets/controls/Label.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/popups/QVOverlayBox.h"

namespace qv {

namespace {

struct AddressLine {
    const char* key;
    const char* caption;
    int maxLength;
};

// The order here is also the index by which `_getEditValue` finds each input again. A limit of 0
// sets none.
constexpr std::array addressLines{
    AddressLine{"address_1", "Address 1", 0}, AddressLine{"address_2", "Address 2", 0},
    AddressLine{"city", "City", 0},           AddressLine{"state", "State", 2},
    AddressLine{"zip", "ZIP Code", 10},
};

Value addressOf(const Value& record)
{
    Value address = Value::record();
    if (!record.isRecord())
        return address;
    for (const AddressLine& line : addressLines)
        address.set(line.key, record[line.key].text());
    if (record.has("zip4"))
        address.set("zip4", record["zip4"]);
    return address;
}

// Drops empty parts first, so no stray separator remains: an address without a second line or a
// city reads "12 Oak St, TN 37201".
QString joinFilled(QStringList parts, const QString& separator)
{
    parts.removeAll(QString());
    return parts.join(separator);
}

} // namespace

QVFormItemAddress::QVFormItemAddress(const QString& obj, const QString& field, const Value& data)
    : QVFormItemNoLabel(obj, field)
{
    setLabel("Address");
    _dbvalue = addressOf(data);
    _value = getAddressString(_dbvalue);
}

void QVFormItemAddress::setDbvalue(const Value& record)
{
    _setValues(getAddressString(record), addressOf(record));
}

QString QVFormItemAddress::getAddressString(const Value& address)
{
    const QString street = joinFilled({address["address_1"].text(), address["address_2"].text()}, " ");
    const QString region = joinFilled({address["state"].text(), address["zip"].text()}, " ");
    return joinFilled({street, address["city"].text(), region}, ", ");
}

void QVFormItemAddress::_build(QVOverlayBox& editor)
{
    editor.setTitle({});
    // The list would otherwise still begin with the inputs of the previous editor, and saving
    // would read those.
    _inputs.clear();
    for (const AddressLine& line : addressLines) {
        editor.addItem(new Label(line.caption, Text::Small, color::muted));
        _inputs.append(_addInput(editor, line.caption, _dbvalue[line.key].text(), line.maxLength));
    }
}

void QVFormItemAddress::_afterOpen()
{
    _input->setFocus();
    _input->selectAll();
}

void QVFormItemAddress::_getEditValue()
{
    Value address;
    for (size_t index = 0; index < addressLines.size(); ++index)
        address.set(addressLines[index].key, _inputs[qsizetype(index)]->text());
    setDbvalue(address.set("state", address["state"].text().toUpper()));
}

void QVFormItemAddress::_setEditText(const QString& text)
{
    _input->setText(text);
}

} // namespace qv
