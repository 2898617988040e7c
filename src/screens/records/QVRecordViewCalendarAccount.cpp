/*
 * Offers the related contacts and the address of the event's account. The contacts take two
 * queries, a count that labels and shows the button and a list when it is pressed, both leaving
 * out those who attend already. The address is looked up, confirmed by the user, and then written
 * to `data` and to its form item.
 */
#include "screens/records/QVRecordViewCalendar.h"

#include "models/MainDm.h"
#include "screens/records/EventGroups.h"
#include "support/Guard.h"
#include "support/Values.h"
#include "widgets/controls/Button.h"
#include "widgets/forms/AttendeeList.h"
#include "widgets/forms/QVFormItemAddress.h"
#include "widgets/popups/PopupService.h"

/// The offers that follow the choice of an account: its contacts as attendees, and its address.

namespace qv {
namespace {

constexpr const char* addressParts[] = {"address_1", "address_2", "city", "state", "zip"};

} // namespace

LocalId QVRecordViewCalendar::_chosenAccount() const
{
    const QVFormItem* account = _item("contact_accounts_id");
    // The form's item holds the current choice; `data` serves until that item exists.
    return account ? toId(account->dbvalue()) : toId(data["contact_accounts_id"]);
}

/// The contacts on the form already, which are not offered again.
Value::Items QVRecordViewCalendar::_attendingContacts() const
{
    Value::Items attending;
    if (_attendeeGroup) {
        for (const Attendee& attendee : _attendeeGroup->attendees()) {
            // Users are left out because their ids are of another kind: user 7 is not contact 7.
            if (attendee.type == u"contacts" && attendee.id != 0 && !attendee.label.isEmpty())
                attending.push_back(attendee.id);
        }
    }
    return attending;
}

void QVRecordViewCalendar::_getRelatedContactsCount()
{
    const LocalId account = _chosenAccount();
    if (!account || !_inviteRelatedContactsBtn)
        return;
    const auto counted = [this](const ResponseOf<qint64>& found) {
        const qint64 n = found.data;
        // The button is tested again because it may have gone by the time the answer arrives.
        if (found.error || n <= 0 || !_inviteRelatedContactsBtn)
            return;
        // Gives "Invite 1 Related Contact" or "Invite 3 Related Contacts".
        _inviteRelatedContactsBtn->setLabel(
            QString("Invite %1 Related Contact%2").arg(n).arg(n == 1 ? "" : "s"));
        _inviteRelatedContactsBtn->show();
    };
    dm.eventOffers().countRelatedContacts(account, _attendingContacts(), guarded(this, counted));
}

void QVRecordViewCalendar::_inviteRelatedContacts()
{
    const LocalId account = _chosenAccount();
    if (!account || !_attendeeGroup)
        return;
    const auto listed = [this](const ResponseOf<QList<RelatedContact>>& found) {
        if (found.error || found.data.empty())
            return;
        QList<Attendee> contacts;
        for (const RelatedContact& contact : found.data)
            contacts.append({"contacts", contact.id, contact.label});
        _attendeeGroup->add(contacts);
        if (_inviteRelatedContactsBtn)
            _inviteRelatedContactsBtn->hide();
    };
    // Asks with the attendees of this moment, who may have changed since the count.
    dm.eventOffers().getRelatedContacts(account, _attendingContacts(), guarded(this, listed));
}

void QVRecordViewCalendar::_promptChooseAccountAddress(LocalId account)
{
    const auto read = [this](const Response& found) {
        const Value& address = found.data;
        // An account without a first address line leads to no question.
        if (found.error || empty(address["address_1"]))
            return;
        context.popups.confirm(
            "Would you like to set the event address to " + address["address_1"].text() + "?", "Set Address",
            guarded(this,
                    [this, address](bool yes) {
                        if (yes)
                            _takeAddress(address);
                    }),
            "Yes", "No");
    };
    dm.eventOffers().getAccountAddress(account, guarded(this, read));
}

void QVRecordViewCalendar::_takeAddress(const Value& address)
{
    for (const char* part : addressParts)
        data.set(part, address[part].text());
    // Belongs to the former address and would otherwise stay beside the new `zip`.
    data.remove("zip4");
    // Opening the group makes the item from `data`, so the new parts must be in place by now.
    if (!_addressItem())
        triggerGroupClick(eventGroups::address);
    // Set on the item in any case, so that the save takes it as the user's choice.
    if (auto* item = dynamic_cast<QVFormItemAddress*>(_addressItem()))
        item->setDbvalue(data);
    // Names no field, so the form counts as changed without the account's offers starting again.
    _fieldChanged(ViewEvent{});
}

} // namespace qv
