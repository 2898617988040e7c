/*
 * Exercises the record lists for accounts and contacts: choosing a view, turning pages, opening a
 * record and coming back. The first walk runs on both a phone and a tablet; the others look at
 * lists limited to one account, at requests that fail and at downloads that arrive while a list is
 * open. Expected rows come from the device's database or from the sample data, and failures are
 * provoked by damaging a stored view after the sign-in.
 */
#include "driver/Picking.h"
#include "screens/QVView.h"
#include "screens/ScreenTable.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

namespace qv {
namespace {

void walkToPageTwoOfAnotherView(TestDevice device, const QString& shots)
{
    Journey journey(device, {.accounts = 25});
    journey.signIn();
    // Reads the expected order from the device itself, so the checks below go by position and need
    // no fixed names. The sorting ignores case, as the list's must.
    const Rows accounts = journey.query("SELECT id, name FROM contact_accounts ORDER BY LOWER(name)");
    const auto name = [&](int index) { return accounts.at(index)["name"].text(); };

    journey.tap("Accounts");
    journey.screenshot(shots + "-accounts");
    journey.tap("My Accounts");
    journey.screenshot(shots + "-list-views");
    journey.tap("All Accounts");
    EXPECT_TRUE(journey.shows("25 results"));
    EXPECT_TRUE(journey.shows(name(0)));

    journey.tap("Next page");
    journey.screenshot(shots + "-accounts-page-2");
    EXPECT_FALSE(journey.popups().activeOverlay());
    // The cast is not checked at run time, so it holds only while a list is the active screen.
    EXPECT_EQ(static_cast<QVView*>(journey.tabs().activeView())->scroller()->scrollPosition(), 0)
        << "the new page is read from its first row";
    EXPECT_TRUE(journey.shows("2 of 3"));
    EXPECT_TRUE(journey.shows(name(10)));
    EXPECT_FALSE(journey.shows(name(0)));

    journey.tap("BACK");
    EXPECT_EQ(journey.tabs().selectedTab(), Tab::Home);
    // Tapping the row at index 11 straight away works only if the list has kept both the chosen
    // view and page two.
    journey.tap("Accounts");
    journey.tap(name(11));
    EXPECT_EQ(journey.tabs().activeView()->kind, ScreenKind::Record);
    EXPECT_EQ(journey.tabs().activeView()->data["id"], accounts.at(11)["id"]);

    journey.tap("Contacts tab");
    journey.screenshot(shots + "-contacts");
}

TEST(Lists, FromSignInToPageTwoOfAnotherViewOnAPhone)
{
    walkToPageTwoOfAnotherView(phone(), "phone");
}

TEST(Lists, FromSignInToPageTwoOfAnotherViewOnATablet)
{
    walkToPageTwoOfAnotherView(tablet(), "tablet");
}

TEST(Lists, AnAccountsContactsHaveNoSelectorAndLeadBack)
{
    Journey journey;
    journey.signIn();
    journey.tap("Accounts tab");
    const Value account =
        journey.scalar("SELECT id FROM contact_accounts WHERE name = 'Lakeview Medical Center'");
    const Value view = journey.scalar("SELECT id FROM list_views WHERE name = 'All Contacts'");
    // Opens the list with the account's id on the device, bypassing the account's record. A view
    // is passed as well, yet its name must not appear, for such a list offers no choice of view.
    // "14 results" would mean that the view was shown without the limit to one account.
    const auto showContactsOf = [&](const Value& id) {
        journey.tabs().pushView(viewClassOf(ScreenId::Contacts),
                                Value::record({{"contact_accounts_id", id}, {"list_views_id", view}}));
    };

    showContactsOf(account);
    EXPECT_TRUE(journey.shows("Hartman"));
    EXPECT_FALSE(journey.shows("All Contacts"));
    EXPECT_FALSE(journey.shows("14 results"));
    journey.tap("BACK");
    EXPECT_TRUE(journey.shows("My Accounts"));

    // No account has this id, so the list is empty and offers no page to turn to.
    showContactsOf(999);
    EXPECT_TRUE(journey.shows("There are no results to display."));
    EXPECT_FALSE(journey.shows("Next page"));
    journey.screenshot("phone-empty-list");
}

TEST(Lists, AFailedRequestLeavesNoLoadingScreenAndNoMisleadingRows)
{
    Journey journey;
    journey.signIn();
    journey.tap("Contacts tab");
    pick(journey, "My Contacts", "All Contacts");
    // Both views are damaged only after the first has loaded, so the failures come from the next
    // requests: one for a page, one for another view.
    journey.query("UPDATE list_views SET config = 'not JSON' WHERE name IN ('All Contacts', 'Physicians')");

    // The page could not be read, so the list stays on the first one.
    journey.tap("Next page");
    journey.tap("OK");
    EXPECT_FALSE(journey.popups().activeOverlay());
    EXPECT_TRUE(journey.shows("1 of 2"));

    // Here the old rows must go: left in place, they would pass for Physicians. A view that is
    // still intact then works again.
    pick(journey, "All Contacts", "Physicians");
    journey.tap("OK");
    EXPECT_FALSE(journey.shows("Hartman"));
    pick(journey, "Physicians", "My Contacts");
    EXPECT_TRUE(journey.shows("Hartman"));
}

TEST(Lists, ADownloadRefreshesTheRowsAndViewsInPlace)
{
    Journey journey;
    journey.signIn();
    journey.tap("Contacts tab");
    pick(journey, "My Contacts", "All Contacts");
    journey.tap("Next page");

    auto& service = journey.backend.service;
    // This name sorts to the end, so it must turn up on page two, where the list already stands.
    service.insert("contacts", {{"first_name", "Zed"}, {"last_name", "Zyzzyva"}, {"users_id", "101"}});
    const auto view = service.rows("list_views", {{"name", "All Contacts"}}).at(0);
    service.update("list_views", std::stoll(view.at("id")), {{"name", "Everyone"}});
    journey.sync();

    EXPECT_TRUE(journey.shows("Everyone"));
    EXPECT_TRUE(journey.shows("2 of 2"));
    EXPECT_TRUE(journey.shows("Zyzzyva"));

    // Hands the view to another user. The list falls back to My Contacts and starts at its first
    // page, since the old page number belonged to the other view.
    service.update("list_views", std::stoll(view.at("id")), {{"users_id", "102"}});
    journey.sync();
    EXPECT_TRUE(journey.shows("My Contacts")) << "the chosen view is no longer offered";
    EXPECT_TRUE(journey.shows("1 of 2"));
}

} // namespace
} // namespace qv
