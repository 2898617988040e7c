/*
 * Supplies a contact's full name and a button that opens the calendar for that contact, leaving
 * the rest to `CustomerRecordView`.
 */
#include "screens/records/QVRecordViewContacts.h"

#include "screens/ScreenTable.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

namespace qv {

QVRecordViewContacts::QVRecordViewContacts() : CustomerRecordView("contacts") {}

QString QVRecordViewContacts::_name() const
{
    return data["first_name"].text() + ' ' + data["last_name"].text();
}

void QVRecordViewContacts::_addRelatedButtons()
{
    _addLeavingButton("Related Events",
                      [this] { context.tabs.pushView(viewClassOf(ScreenId::Calendar), _reference()); });
}

} // namespace qv
