/*
 * Menus that use a select box only for its list: the box itself is hidden, and open shows the
 * items in an overlay with a Close button. A pick arrives in selectBox_itemClick, which passes the
 * item's value text to the handler. The menu for new items brings its own handler, createRecord,
 * while the filter menu takes one from its creator.
 */
#include "widgets/dashboard/OverlayMenus.h"

#include "app/controllers/Controllers.h"
#include "widgets/Context.h"
#include "widgets/dashboard/RecentItems.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

namespace qv {
namespace {

Choices quickCreateOptions()
{
    Choices options = {{"Create New Event", "events"},
                       {"Create New Account", "contact_accounts"},
                       {"Create New Contact", "contacts"},
                       {"Create New Expense", "expenses"}};
    // Icons are derived from the values, so "events" gets "icon_phone_events_grey"; a new option
    // needs art under such a name.
    for (Choice& option : options)
        option.icon = "icon_phone_" + option.value.text() + "_grey";
    return options;
}

Choices filterOptions()
{
    return {{"None", RecentItems::noFilter}, {"Events", "events"},     {"Accounts", "contact_accounts"},
            {"Contacts", "contacts"},        {"Expenses", "expenses"}, {"Referrals", "referrals"}};
}

void createRecord(const QString& object)
{
    Context& context = injectContext();
    context.controllers.callControl<GetRecordViewData>(ViewEvent{.obj = object},
                                                       context.tabs.activeView()->data);
}

} // namespace

OverlayMenu::OverlayMenu(QWidget* owner, const QString& title, const Choices& items, Handler handler)
    : MobileSelectBox2(0, title), _handler(std::move(handler))
{
    setParent(owner);
    // An explicit hide keeps the box from appearing together with its owner.
    hide();
    setDataProvider(items);
}

void OverlayMenu::open()
{
    QVOverlayBox* box = _showList(ChoiceList::Marks::None);
    auto* close = new TextButton("Close");
    close->setCompact();
    // With the overlay as context, the connection ends when the overlay is destroyed.
    connect(close, &Button::clicked, box, [box] { injectContext().popups.hideOverlay(box); });
    box->addTitleAction(close);
}

void OverlayMenu::selectBox_itemClick(int index)
{
    // The base class is not called, so no item becomes the chosen one, and picking the same item
    // again runs the handler again.
    _handler(dataProvider()[index].value.text());
}

QuickCreateMenu::QuickCreateMenu(QWidget* owner)
    : OverlayMenu(owner, "New Item", quickCreateOptions(), createRecord)
{}

FilterOptionMenu::FilterOptionMenu(QWidget* owner, Handler handler)
    : OverlayMenu(owner, "Filter", filterOptions(), std::move(handler))
{}

} // namespace qv
