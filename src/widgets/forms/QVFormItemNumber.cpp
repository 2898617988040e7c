/*
 * Shows, edits and stores an amount by the shape read from the definition's length.
 */
#include "widgets/forms/QVFormItemNumber.h"

#include "platform/Device.h"
#include "support/Numbers.h"
#include "widgets/Context.h"

namespace qv {

QString QVFormItemNumber::value() const
{
    return _value.exists() ? number_format(_value, _shape().decimals) : QString();
}

Value QVFormItemNumber::dbvalue() const
{
    return number_format(_value, _shape().decimals).remove(',').toDouble();
}

void QVFormItemNumber::_build(QVOverlayBox& editor)
{
    _addInput(editor, label(), _value.text().remove(','), _shape().maxLength);
    _restrictInput(".0-9", context.device.isAndroid() ? Qt::ImhFormattedNumbersOnly : Qt::ImhNone);
}

QString QVFormItemNumber::_problemWith(const QString& text) const
{
    return numberProblem(text, _shape());
}

// A length of "10,2" gives a limit of 10 and 2 decimals; "11", without a comma, gives no decimals.
NumberShape QVFormItemNumber::_shape() const
{
    constexpr int mostDecimals = 15; // All that a double holds.
    const QStringList parts = _definition.length.split(',');
    if (parts.size() != 2)
        return {_maxLength(), 0};
    return {parts[0].toInt(), std::clamp(parts[1].toInt(), 0, mostDecimals)};
}

} // namespace qv
