/*
 * Leads from an account to its events and contacts, and sets a level of its own for deletion. Both
 * buttons hand the account's reference to the screen they push.
 */
#include "screens/records/QVRecordViewAccounts.h"

#include "models/MainDm.h"
#include "models/StandardModel.h"
#include "screens/ScreenTable.h"
#include "support/Identity.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

namespace qv {

QVRecordViewAccounts::QVRecordViewAccounts() : CustomerRecordView("contact_accounts") {}

bool QVRecordViewAccounts::canDelete() const
{
    const Profile& profile = context.identity.profile;
    // Without an entry the edit level decides. A lower entry opens nothing, as `canEdit` must hold
    // too.
    return canEdit() && profile.level() >= profile.registry("deleteLevel")[obj].toInt(accountLevel());
}

QString QVRecordViewAccounts::_name() const
{
    return data["name"].text();
}

void QVRecordViewAccounts::_addRelatedButtons()
{
    _addLeavingButton("Related Events", [this] { _showRelatedEvents(); });
    _addLeavingButton("Related Contacts", [this] { _showRelatedContacts(); });
}

void QVRecordViewAccounts::_showRelatedEvents()
{
    // Set before the push, as a page left from a longer list could lie past this one's end.
    dm.model("events")->input.page = 1;
    context.tabs.pushView(viewClassOf(ScreenId::Calendar), _reference());
}

void QVRecordViewAccounts::_showRelatedContacts()
{
    dm.model("contacts")->input.page = 1;
    const QList<ListViewEntry> views = dm.listViewData("contacts");
    const auto all = std::ranges::find(views, "All Contacts", &ListViewEntry::label);
    // 0 stands in when no view has exactly this label.
    context.tabs.pushView(viewClassOf(ScreenId::Contacts),
                          _reference().set("list_views_id", all == views.end() ? 0 : all->value));
}

} // namespace qv
