#include "widgets/forms/QVFormItemDate.h"

#include "support/Dates.h"
#include "widgets/popups/QVOverlayBox.h"

namespace qv {

Value QVFormItemDate::dbvalue() const
{
    return value().isEmpty() ? QString() : pdate(_hasTime() ? dbDateTime : dbDate, _moment());
}

void QVFormItemDate::_build(QVOverlayBox& editor)
{
    _spinner = editor.addItem(new DateSpinner(_moment(), _mode()));
}

void QVFormItemDate::_getEditValue()
{
    // Written from the parts, since a local time that a change of the clocks skips would be invalid.
    const QString date = pdate("n/j/Y", _spinner->date());
    setValue(_hasTime() ? date + QLocale::c().toString(_spinner->time(), " h:mm AP") : date);
}

QDateTime QVFormItemDate::_moment() const
{
    const QDateTime moment = toDateTime(strtotime(value()));
    return moment.isValid() ? moment : today().startOfDay();
}

} // namespace qv
