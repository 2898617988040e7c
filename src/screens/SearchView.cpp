/*
 * Builds the dashboard and keeps its figures up to date. The constructor makes an empty layout;
 * setupUI() fills it with the option card and the recent items, and createChildren() calls it only
 * when someone is signed in. A tapped option leads to another tab or screen. The reads of
 * updateDBCounts() answer through callbacks that write into `_options`, so the renderers must
 * exist before it runs; a null `_recentItems` marks that they do not.
 */
#include "screens/SearchView.h"

#include "app/QVApp.h"
#include "database/DashboardReads.h"
#include "database/Dbhandler.h"
#include "screens/ScreenTable.h"
#include "widgets/dashboard/ItemRenderers.h"
#include "widgets/dashboard/ListSubHeader.h"
#include "widgets/dashboard/OverlayMenus.h"
#include "widgets/dashboard/RecentItems.h"
#include "widgets/navigation/ActionBar.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

#include <QBoxLayout>

#include <cmath>

namespace qv {
namespace {

constexpr Dp twoColumnWidth{620};

QString monthToDateText(const Rows& expenses)
{
    // Summed as doubles, then rounded to whole cents, which drops the binary residue: 0.1 + 0.2
    // gives 0.3 and not 0.30000000000000004.
    double total = 0;
    for (const Value& expense : expenses)
        total += expense["amount"].number();
    return '$' + Value(std::round(total * 100) / 100).text() + " Month-to-date";
}

} // namespace

SearchView::SearchView() : QVView(ScreenKind::Dashboard), _panels(new QBoxLayout(QBoxLayout::TopToBottom))
{
    searchVisible = true;
    setTitle("DASHBOARD");
    actionBar()->setTitleAlign(Qt::AlignLeft);
    contentArea()->addLayout(_panels);
}

void SearchView::createChildren()
{
    QVView::createChildren();
    _addQuickCreateAndBookmarksButtons();
    if (App.signedIn())
        setupUI();
}

void SearchView::setupUI()
{
    // Set further down, `_recentItems` doubles as the mark of finished content: a second call
    // would add both panels again.
    if (_recentItems)
        return;
    auto* filterMenu =
        new FilterOptionMenu(this, [this](const QString& object) { _recentItems->setFilter(object); });
    _recentItems =
        new RecentItems(new ListSubHeader("RECENT ITEMS", "FILTER", [filterMenu] { filterMenu->open(); }));
    _panels->addWidget(_buildOptions(), 1, Qt::AlignTop);
    _panels->addWidget(_recentItems, 1, Qt::AlignTop);
    // Replaces the stretch of 1 given above, so it must come after both panels are in the layout.
    _arrange();
    updateDBCounts();
}

QWidget* SearchView::_buildOptions()
{
    using enum DashboardItemRenderer::Figure;
    // Indexed by Option, so the order must be that of the enum: index 1 is Calendar for the tap as
    // for the count.
    _options = {
        new DashboardItemRenderer("Referral Alerts", "icon_referral_alerts", Badge),
        new DashboardItemRenderer("Calendar", "icon_phone_events_grey", Badge),
        new DashboardItemRenderer("Accounts", "icon_phone_contact_accounts_grey", Badge),
        new DashboardItemRenderer("Contacts", "icon_phone_contacts_grey", Badge),
        new DashboardItemRenderer("Expenses", "icon_phone_expenses_grey", Text),
    };
    auto* card = new Card;
    for (int index = 0; index < OptionCount; ++index)
        connect(card->add(_options[index]), &Tappable::clicked, this,
                [this, index] { _optionTapped(Option(index)); });
    return card;
}

void SearchView::_optionTapped(Option option)
{
    QVTabbedViewNavigator& tabs = context.tabs;
    switch (option) {
    case ReferralAlerts: return tabs.selectedNavigator().pushView(viewClassOf(ScreenId::ReferralAlerts));
    case Calendar: return tabs.selectTab(Tab::Calendar);
    case Accounts: return tabs.selectTab(Tab::Accounts);
    case Contacts: return tabs.selectTab(Tab::Contacts);
    case Expenses: return tabs.selectedNavigator().pushView(viewClassOf(ScreenId::Expenses));
    // Not an option but the size of `_options`; no tap carries it.
    case OptionCount: break;
    }
}

void SearchView::updateDBCounts()
{
    // Before the first download there are no tables to count.
    if (!_recentItems || !db.models().contains("contacts"))
        return;
    const DashboardReads reads(db, context.identity);
    reads.getAccountCount(_showCount(Accounts));
    reads.getContactsCount(_showCount(Contacts));
    reads.getTodaysEventCount(_showCount(Calendar));
    reads.getRecentReferralsCount(_showCount(ReferralAlerts));
    reads.getMTDExpenses(onSuccess(this, Callback(), [this](const QueryResult& expenses) {
        _options[Expenses]->setMessage(monthToDateText(expenses.rows));
    }));
}

CallbackOf<qint64> SearchView::_showCount(Option option)
{
    return onSuccess(this, Callback(),
                     [this, option](qint64 count) { _options[option]->setMessage(QString::number(count)); });
}

void SearchView::refreshPage()
{
    updateDBCounts();
    if (_recentItems)
        _recentItems->reload();
}

void SearchView::resizeEvent(QResizeEvent* event)
{
    QVView::resizeEvent(event);
    _arrange();
}

void SearchView::_arrange()
{
    // Both conditions count: a screen 700 wide is split in a window 600 high, but stays stacked in
    // one 900 high.
    const bool wide = width() >= twoColumnWidth && width() > context.window.height();
    _panels->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Before setupUI() the layout is empty, and a resize sets only its direction.
    for (int index = 0; index < _panels->count(); ++index)
        _panels->setStretch(index, wide ? 1 : 0);
}

} // namespace qv
