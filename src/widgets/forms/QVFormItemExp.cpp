/*
 * Formats the figures of an expense and decides whether a tap opens the number editor or an alert.
 * The subclasses differ in `_allowClick`, which `_clickHandler` asks on each tap, so a lock
 * follows the current setting or screen.
 */
#include "widgets/forms/QVFormItemExp.h"

#include "support/Identity.h"
#include "support/Numbers.h"
#include "widgets/Context.h"
#include "widgets/controls/Label.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

namespace qv {

QString QVFormItemExp::value() const
{
    return _value.exists() ? number_format2(_value, _shape().decimals) : QString();
}

void QVFormItemExp::_clickHandler()
{
    if (_allowClick())
        QVFormItemNumber::_clickHandler();
    else
        context.popups.alert("This is a mileage expense, so you cannot edit the " + label() + " directly.");
}

bool QVFormItemExpMiles::_allowClick() const
{
    return !disabled() && context.identity.profile.registry("odoRequired").text() != u"1";
}

bool QVFormItemExpAmount::_allowClick() const
{
    // Null when the active screen is not an expense's; then only a disabled item is locked.
    const auto* expense = dynamic_cast<const IMileageExpense*>(context.tabs.activeView());
    return !disabled() && !(expense && expense->mileageRate() != 0 && expense->isMileageExpense());
}

void QVFormItemExpAmount::_setUIValue()
{
    _valueLabel->setText(number_format(_value, _shape().decimals));
}

} // namespace qv
