/*
 * Shows the referrals of a recent span of hours under a collapsible header. A click on the header
 * starts a database read, and its answer replaces whatever the area held: first a busy indicator,
 * later the previous result. The answer becomes an error notice, an empty notice or a table, and a
 * tap on a table row asks the controllers for that record.
 */
#include "screens/QVRecentReferralsView.h"

#include "app/controllers/Controllers.h"
#include "database/DashboardReads.h"
#include "support/Identity.h"
#include "widgets/controls/BusyIndicator.h"
#include "widgets/controls/Card.h"
#include "widgets/controls/CollapsibleGroup.h"
#include "widgets/controls/GroupHeaderBtn.h"
#include "widgets/controls/Label.h"
#include "widgets/tables/QVTable.h"

#include <QBoxLayout>

namespace qv {
namespace {

constexpr int defaultWindowHours = 48;

QWidget* notice(const QString& text)
{
    auto* card = new Card(Card::Content::Padded);
    card->add(new Label(text, Text::Body, color::muted));
    return card;
}

} // namespace

QVRecentReferralsView::QVRecentReferralsView() : QVView(ScreenKind::Referrals), _tRefArea(new QWidget(this))
{
    searchVisible = true;
    setTitle("REFERRALS");
}

void QVRecentReferralsView::createChildren()
{
    QVView::createChildren();
    _limitContentWidth(metric::readingWidth);
    _addQuickCreateAndBookmarksButtons();

    auto* column = new QVBoxLayout(_tRefArea);
    column->setContentsMargins({});
    column->setSpacing(space::s);
    // Stays visible until the first answer arrives, when `_showReferrals` clears the column.
    column->addWidget(new BusyIndicator);

    auto* header = new GroupHeaderBtn("Recent Referrals");
    contentArea()->addWidget(header);
    contentArea()->addWidget(_tRefArea);
    _tRefArea->hide();
    connect(header, &GroupHeaderBtn::clicked, this, &QVRecentReferralsView::_openTodaysReferrals);
    new CollapsibleGroup(header, _tRefArea);

    // Opens the group by a simulated click, so it must come after the header has been connected.
    // Without a last sync date the group stays closed until the user taps it.
    if (!context.identity.profile["last_sync_date"].text().isEmpty())
        header->click();
}

void QVRecentReferralsView::_determineBackButton()
{
    _addBackButton("BACK");
}

int QVRecentReferralsView::_windowHours() const
{
    // The user's own registry entry wins, then the profile's general one, then 48 hours. An entry
    // that does not convert to a number is expected to fall through to the next.
    const Profile& profile = context.identity.profile;
    return profile.userRegistry("recentReferrals")
        .toInt(profile.registry("recentReferrals").toInt(defaultWindowHours));
}

void QVRecentReferralsView::_openTodaysReferrals()
{
    const int hours = _windowHours();
    // The hours are captured with the request, so the caption names the span that was actually
    // read, even if the registry changes before the answer comes.
    const auto show = [this, hours](const ResponseOf<QueryResult>& referrals) {
        _showReferrals(hours, referrals);
    };
    DashboardReads(db, context.identity).getRecentReferrals(hours, guarded(_asker.ask(), show));
}

void QVRecentReferralsView::_showReferrals(int hours, const ResponseOf<QueryResult>& referrals)
{
    QLayout* column = _tRefArea->layout();
    // Each opening of the group reads again, so the old caption and table have to go before new
    // ones are added.
    clearLayout(column);
    if (referrals.error)
        return column->addWidget(notice("Unavailable. Please try again later."));

    // Gives "Referrals from the last 1 hour" for 1 and "Referrals from the last 48 hours" for the
    // default.
    auto* caption =
        new Label(QString("Referrals from the last %1 hour%2").arg(hours).arg(hours == 1 ? "" : "s"),
                  Text::Small, color::muted);
    caption->setContentsMargins(margins(space::m, 0));
    column->addWidget(caption);
    const Rows& rows = referrals.data.rows;
    column->addWidget(rows.empty() ? notice("No referrals to display.") : _makeTable(rows));
}

QWidget* QVRecentReferralsView::_makeTable(const Rows& referrals)
{
    auto* table = new QVTable;
    table->setOpt({.headers = {"contact", "referral_status"}});
    table->setDataProvider(referrals);
    // The row hands over its whole referral, but only the id travels on; the record is looked up
    // by it under "referrals".
    connect(table, &QVTable::rowTapped, this, [this](const Value& referral) {
        context.controllers.callControl<GetRecordViewData>(
            ViewEvent{.type = ViewEvent::LIST_CLICK, .obj = "referrals", .id = referral["id"].integer()});
    });
    return table;
}

} // namespace qv
