#include "widgets/forms/QVFormItemDate.h"

#include "support/Dates.h"
#include "support/Identity.h"
#include "widgets/Context.h"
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

/// With no date, the present on the user's clock; with one that cannot be read, the user's midnight.
QDateTime QVFormItemDate::_moment() const
{
    QDateTime present = userNow(injectContext().identity.profile.timeZone());
    if (value().isEmpty() || value() == u"now")
        return present;
    const QDateTime moment = toDateTime(strtotime(value(), present));
    return moment.isValid() ? moment : QDateTime(present.date(), QTime(0, 0), Qt::UTC);
}

} // namespace qv
