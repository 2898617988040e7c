/*
 * Signs in through the real user interface and checks what the home screen shows against a sample
 * service and the device's own database. The tests change rows behind the interface, by a service
 * insert or a direct query, then sync or leave and reopen Home before reading the result. Figures
 * are read from a row's accessible description, while recent items are read from the texts drawn
 * in their widget. The sign-in happens in the fixture's constructor, so a test body starts on
 * Home.
 */
#include "driver/Journey.h"
#include "widgets/dashboard/RecentItems.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

using testing::ElementsAre;

namespace qv {
namespace {

class DashboardTest : public testing::Test {
protected:
    DashboardTest() { journey.signIn(); }

    // A row that is not found gives an empty string, so the comparison fails with a readable
    // message instead of a null dereference.
    QString figureOf(const QString& option)
    {
        const QWidget* row = journey.find(option);
        return row ? row->accessibleDescription() : QString();
    }
    QStringList recentLabels()
    {
        // Pending work has to finish first, or the texts could come from a list that is still
        // being filled.
        journey.settle();
        QStringList labels;
        for (const Sight& sight : sightsIn(active().findChild<RecentItems*>()))
            labels.append(sight.text);
        return labels.mid(2); // After the heading and its action.
    }
    // Leaving Home and returning makes it show rows that a direct query changed.
    void revisit()
    {
        journey.tap("Settings tab");
        journey.tap("Home tab");
    }
    Screen& active() { return *journey.tabs().activeView(); }

    Journey journey;
};

TEST_F(DashboardTest, ShowsItsFiguresAndRenewsThemAfterASync)
{
    EXPECT_EQ(figureOf("Referral Alerts"), "4");
    EXPECT_EQ(figureOf("Calendar"), "3");
    EXPECT_EQ(figureOf("Accounts"), "6");
    EXPECT_EQ(figureOf("Contacts"), "13");

    // The contact exists on the service alone until the sync, which is what takes the figure from
    // 13 to 14.
    journey.backend.service.insert("contacts", {{"last_name", "Newman"}, {"users_id", "101"}});
    journey.sync();
    EXPECT_EQ(figureOf("Contacts"), "14");
}

TEST_F(DashboardTest, TheMonthsTotalIsRoundedToCents)
{
    // In SQLite the comparison gives 1 for ids 1 and 2 and 0 for the rest, so 0.1 and 0.2 count.
    // Their binary sum is 0.30000000000000004, which has to appear as $0.3.
    journey.query("UPDATE expenses SET status = id <= 2, amount = id / 10.0, date_of_expense = '2025-06-02'");
    revisit();
    EXPECT_EQ(figureOf("Expenses"), "$0.3 Month-to-date");

    journey.query("UPDATE expenses SET status = 0");
    revisit();
    EXPECT_EQ(figureOf("Expenses"), "$0 Month-to-date");
}

TEST_F(DashboardTest, EachOptionLeadsToItsTabOrScreen)
{
    const std::tuple<const char*, Tab, ScreenKind> options[] = {
        {"Referral Alerts", Tab::Home, ScreenKind::Referrals},
        {"Calendar", Tab::Calendar, ScreenKind::List},
        {"Accounts", Tab::Accounts, ScreenKind::List},
        {"Contacts", Tab::Contacts, ScreenKind::List},
        {"Expenses", Tab::Home, ScreenKind::List},
        {"Bookmarks", Tab::Home, ScreenKind::Bookmarks}};
    for (const auto& [option, tab, kind] : options) {
        journey.tap(option);
        EXPECT_EQ(journey.tabs().selectedTab(), tab) << option;
        EXPECT_EQ(active().kind, kind) << option;
        // Some options select another tab, so both steps are needed to have the next option in
        // view.
        journey.back();
        journey.tap("Home tab");
    }
}

TEST_F(DashboardTest, RecentItemsAreLabelledFromTheirRecordsAndOpenThem)
{
    journey.query("UPDATE expenses SET category = 'Meals', amount = 12.5, date_of_expense = '2014-03-04'");
    journey.query("UPDATE referrals SET referral_status = 'Admit', contacts_id = 1");
    // Markup, pipes and an ampersand must come out literally, not as formatting or separators.
    journey.query("UPDATE events SET subject = '<b>|subject|</b> & co'");
    for (const char* object : {"contacts", "expenses", "referrals", "events"})
        journey.app().setRecentItem(object, 1);
    // No contact has this id, so its label falls back to the bare kind, and tapping it reports a
    // missing record.
    journey.app().setRecentItem("contacts", 9999);
    revisit();
    EXPECT_THAT(recentLabels(), ElementsAre("Contact", "<b>|subject|</b> & co", "Admit - Alice Hartman",
                                            "Meals for $12.50 on 03/04/2014", "Alice Hartman"));

    journey.tap("Contact");
    EXPECT_TRUE(journey.shows("Record not found."));
    journey.tap("OK");
    journey.tap("Admit - Alice Hartman");
    EXPECT_EQ(active().data["_object"], "referrals");

    // The label must follow the record as it is now, not as it was when the item was viewed.
    journey.query("UPDATE contacts SET last_name = 'Renamed' WHERE id = 1");
    journey.tap("BACK");
    EXPECT_THAT(recentLabels(), testing::Contains("Alice Renamed"));
}

TEST_F(DashboardTest, TheFilterShowsTheTenNewestOfOneKind)
{
    EXPECT_THAT(recentLabels(), ElementsAre("No recently viewed items"));
    // Recorded before twelve contacts, the account is outside the ten newest overall. The Accounts
    // filter still finds it, so the limit has to apply after the filter.
    journey.app().setRecentItem("contact_accounts", 1);
    for (LocalId id = 1; id <= 12; ++id)
        journey.app().setRecentItem("contacts", id);
    const auto filter = [this](const char* choice) {
        journey.tap("FILTER");
        journey.tap(choice);
        return recentLabels();
    };

    EXPECT_EQ(filter("None").size(), 10);
    EXPECT_THAT(filter("Referrals"), ElementsAre("No recently viewed referrals"));
    EXPECT_THAT(filter("Accounts"), ElementsAre("Lakeview Medical Center"));
    // Close dismisses the choices and leaves the former filter in force.
    EXPECT_THAT(filter("Close"), ElementsAre("Lakeview Medical Center"));
    EXPECT_EQ(journey.popups().activeOverlay(), nullptr);
}

TEST_F(DashboardTest, TheNewItemMenuOpensANewRecordInTheContextOfTheScreen)
{
    active().data.set("contact_accounts_id", 1);
    journey.tap("New Item");
    journey.tap("Create New Contact");

    EXPECT_EQ(active().data["_object"], "contacts");
    EXPECT_EQ(active().data["isNew"], Value(true));
    EXPECT_EQ(active().data["contact_accounts_id_value"], "Lakeview Medical Center");
}

} // namespace
} // namespace qv
