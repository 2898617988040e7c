#include "screens/records/QVRecordViewCalendar.h"

#include "database/Dbhandler.h"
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
    return account ? toId(account->dbvalue()) : toId(data["contact_accounts_id"]);
}

/// The account's live contacts and those of the accounts below it, less the contacts on the form already.
Sql QVRecordViewCalendar::_getRelatedContactsQuery(LocalId account, bool count) const
{
    Value::Items attending;
    if (_attendeeGroup) {
        for (const Attendee& attendee : _attendeeGroup->attendees()) {
            if (attendee.type == u"contacts" && attendee.id != 0 && !attendee.label.isEmpty())
                attending.push_back(attendee.id);
        }
    }
    Sql query = count ? Sql("SELECT COUNT(DISTINCT c.id) rcount FROM contacts c ")
                      : Sql("SELECT c.id, IFNULL(c.first_name, '') || ' ' || IFNULL(c.last_name, '') label "
                            "FROM contacts c ");
    query += Sql("WHERE c.status = 1 AND (c.contact_accounts_id = ? OR c.contact_accounts_id IN "
                 "(SELECT contact_accounts_id FROM contact_accounts_parents WHERE parents_id = ?))",
                 {account, account});
    if (!attending.empty())
        query += Sql(" AND c.id NOT IN (%)").with({Sql::values(attending)});
    if (!count)
        query += " GROUP BY c.id ORDER BY c.last_name, c.first_name";
    return query;
}

void QVRecordViewCalendar::_getRelatedContactsCount()
{
    const LocalId account = _chosenAccount();
    if (!account || !_inviteRelatedContactsBtn)
        return;
    const auto counted = [this](const ResponseOf<QueryResult>& found) {
        const qint64 n = found.data.numrows == 1 ? found.data.first()["rcount"].integer() : 0;
        if (found.error || n <= 0 || !_inviteRelatedContactsBtn)
            return;
        _inviteRelatedContactsBtn->setLabel(
            QString("Invite %1 Related Contact%2").arg(n).arg(n == 1 ? "" : "s"));
        _inviteRelatedContactsBtn->show();
    };
    db.aquery(_getRelatedContactsQuery(account, true), guarded(this, counted), "QVRecordViewCalendar");
}

void QVRecordViewCalendar::_inviteRelatedContacts()
{
    const LocalId account = _chosenAccount();
    if (!account || !_attendeeGroup)
        return;
    const auto listed = [this](const ResponseOf<QueryResult>& found) {
        if (found.error || found.data.rows.empty())
            return;
        QList<Attendee> contacts;
        for (const Value& row : found.data.rows)
            contacts.append({"contacts", row["id"].integer(), row["label"].text()});
        _attendeeGroup->add(contacts);
        if (_inviteRelatedContactsBtn)
            _inviteRelatedContactsBtn->hide();
    };
    db.aquery(_getRelatedContactsQuery(account, false), guarded(this, listed), "QVRecordViewCalendar");
}

void QVRecordViewCalendar::_promptChooseAccountAddress(LocalId account)
{
    const auto read = [this](const ResponseOf<QueryResult>& found) {
        const Value address = found.data.first();
        if (found.error || found.data.numrows != 1 || empty(address["address_1"]))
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
    db.aquery({"SELECT address_1, address_2, city, state, zip FROM contact_accounts WHERE id = ?", {account}},
              guarded(this, read), "QVRecordViewCalendar");
}

void QVRecordViewCalendar::_takeAddress(const Value& address)
{
    for (const char* part : addressParts)
        data.set(part, address[part].text());
    data.remove("zip4");
    if (!_addressItem())
        triggerGroupClick(eventGroups::address);
    // Set on the item in any case, so that the save takes it as the user's choice.
    if (auto* item = dynamic_cast<QVFormItemAddress*>(_addressItem()))
        item->setDbvalue(data);
    _fieldChanged(ViewEvent{});
}

} // namespace qv
