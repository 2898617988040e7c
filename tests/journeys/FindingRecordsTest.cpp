/*
 * Covers the ways to reach a record other than through its list: the search, the bookmarks and the
 * referral alerts. Each test puts rows into the service, signs in so that they reach the device,
 * and then works through the screens by their visible texts. Several tests change or drop tables
 * on the device after the sign-in, to see what a screen says when its data is missing. Going back
 * and opening again matters throughout, because these screens load afresh while keeping some
 * state, such as which folders are open.
 */
#include "driver/Journey.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

namespace qv {
namespace {

constexpr auto unableToLoad = "I'm sorry, but we are unable to load this bookmark.";

void search(Journey& journey, const QString& term)
{
    journey.fill("Search Term", term);
    journey.press(Qt::Key_Return);
}

// The target is given as a path such as `/contacts/view/id,3001`, where the number after the comma
// is the server's id.
void addBookmark(Journey& journey, const char* title, const std::string& url)
{
    journey.backend.service.insert(
        "bookmarks", {{"title", title}, {"url", url}, {"object", "contacts"}, {"users_id", "101"}});
}

TEST(SearchResults, PagesOneGroupAndOpensAResult)
{
    Journey journey;
    // Twelve matches need a second page. The numbers 10 to 21 all have two digits, so they sort
    // the same as text and as numbers, which puts Person 10 on the first page and Person 21 on the
    // second.
    for (int number = 10; number < 22; ++number) {
        journey.backend.service.insert("contacts", {{"first_name", "Person " + std::to_string(number)},
                                                    {"last_name", "Quill"},
                                                    {"users_id", "101"}});
    }
    journey.backend.service.insert("contact_accounts", {{"name", "Quill Clinic"}, {"users_id", "101"}});
    journey.signIn();

    search(journey, "quil");
    for (const char* header : {"Contacts [12 results]", "Accounts [1 result]", "Events [0 results]"})
        EXPECT_TRUE(journey.shows(header));
    journey.screenshot("search-phone");

    // Turns the page of the contacts alone; the accounts found must stay on the screen.
    journey.tap("Next page");
    EXPECT_FALSE(journey.shows("Person 10"));
    EXPECT_TRUE(journey.shows("Quill Clinic"));
    // Tapping a group's header closes it.
    journey.tap("Accounts [1 result]");
    journey.tap("Person 21");
    EXPECT_TRUE(journey.shows("Contact Details"));

    // Coming back searches again from the first page, and the closed group stays closed.
    journey.back();
    EXPECT_TRUE(journey.shows("Person 10"));
    EXPECT_FALSE(journey.shows("Quill Clinic"));

    // Bookmarks take the place of the search results, so a single step back from there reaches the
    // dashboard.
    journey.tap("Bookmarks");
    journey.back();
    EXPECT_TRUE(journey.shows("DASHBOARD"));
}

// The contact stops matching while another tab is in front: it is renamed on the service, and Sync
// Now brings the new name to the device. Results kept from the first search would still count one.
TEST(SearchResults, SearchAgainWhenTheirTabIsSelectedAgain)
{
    Journey journey;
    const qvservice::Id quill = journey.backend.service.insert(
        "contacts", {{"first_name", "Person"}, {"last_name", "Quill"}, {"users_id", "101"}});
    journey.signIn();
    search(journey, "quil");
    EXPECT_TRUE(journey.shows("Contacts [1 result]"));
    journey.tap("Settings tab");
    journey.backend.service.update("contacts", quill, {{"last_name", "Vance"}});
    journey.tap("Sync Now");
    journey.waitFor("Sync finished.");
    journey.tap("Home tab");
    EXPECT_TRUE(journey.shows("Contacts [0 results]"));
}

TEST(SearchResults, AGroupThatFailsShowsItsError)
{
    Journey journey(tablet());
    journey.signIn();
    // Dropped after the sign-in, so that the download can still use the table. Only the group that
    // reads it may fail: the account is still found, and no group is left at "Searching...".
    journey.query("DROP TABLE object_address");

    search(journey, "La");
    journey.screenshot("search-tablet");
    EXPECT_TRUE(journey.showsPart("no such table: object_address"));
    EXPECT_TRUE(journey.shows("Lakeview Medical Center"));
    EXPECT_FALSE(journey.shows("Searching..."));
}

TEST(BookmarksScreen, FetchesARecordFromTheServerAndRemembersItsFolders)
{
    Journey journey;
    journey.signIn();
    journey.tap("Bookmarks");
    EXPECT_FALSE(journey.shows("New Leads"));
    journey.tap("People to See");
    journey.tap("New Leads");
    journey.screenshot("bookmarks-phone");

    journey.tap("Ottoline Vance");
    EXPECT_TRUE(journey.shows("Ottoline"));
    // Forgets the earlier requests, so that the empty list below speaks of the second opening
    // alone: by then the record is on the device and needs no `getOne`.
    journey.backend.service.clearRequests();
    journey.back();
    journey.tap("Ottoline Vance");
    EXPECT_TRUE(journey.shows("Contact Details"));
    EXPECT_TRUE(journey.backend.requests("getOne").empty());

    journey.back();
    // Closes the folder, which was still open after both returns. Leaving the screen and coming
    // back must not open it again.
    journey.tap("People to See");
    journey.back();
    journey.tap("Bookmarks");
    EXPECT_FALSE(journey.shows("New Leads"));
}

TEST(BookmarksScreen, SaysWhenABookmarkLeadsNowhere)
{
    Journey journey(tablet());
    qvservice::Service& service = journey.backend.service;
    // Three ways to lead nowhere: an id that is not a number, an id that no record has, and a
    // record that is deleted on the device.
    addBookmark(journey, "No id", "/contacts/view/id,3001x");
    addBookmark(journey, "Unknown", "/contacts/view/id,987654/");
    addBookmark(journey, "Deleted", "/contacts/view/id,3001");
    const auto loop = service.insert("bookmark_folders", {{"name", "Loop"}, {"users_id", "101"}});
    // Makes the folder its own parent. Code that followed `sub_of` without an end would never
    // finish, so the screen has to open in spite of it.
    service.update("bookmark_folders", loop, {{"sub_of", std::to_string(loop)}});
    journey.signIn();
    journey.query("UPDATE contacts SET status = 0 WHERE qv_id = 3001");

    journey.tap("Bookmarks");
    journey.tap("Key Accounts");
    journey.screenshot("bookmarks-tablet");
    for (const char* title : {"No id", "Unknown", "Deleted"}) {
        journey.tap(title);
        EXPECT_TRUE(journey.shows(unableToLoad)) << title;
        journey.tap("OK");
    }
}

TEST(ReferralAlerts, ListsTheUsersWindowByEachReferralsKeyDate)
{
    Journey journey(phone(), {.sample = qvservice::Sample::Bare});
    qvservice::Service& service = journey.backend.service;
    // The two registries disagree, 72 against 1, and the user's own has to win, as the heading
    // "last 1 hour" shows.
    service.patchProfile(
        qvservice::managerEmail,
        R"({"registry": {"recentReferrals": "72"}, "user_registry": {"recentReferrals": "1"}})");
    const auto contact =
        std::to_string(service.insert("contacts", {{"first_name", "Ann"}, {"last_name", "Ames"}}));
    // The status decides which date counts. This one was entered in January and is listed for its
    // `soc_date` of 17 June. The Non-Admit below was entered on 18 June and is left out for its
    // `reject_date` of the 16th.
    service.insert("referrals", {{"referral_status", "Admit"},
                                 {"soc_date", "2025-06-17"},
                                 {"date_entered", "2025-01-01"},
                                 {"users_id", "101"},
                                 {"contacts_id", contact}});
    // Has no contact, and so appears as "(Unassigned)".
    service.insert("referrals",
                   {{"referral_status", "Pending"}, {"date_entered", "2025-06-18"}, {"users_id", "101"}});
    service.insert("referrals", {{"referral_status", "Non-Admit"},
                                 {"reject_date", "2025-06-16"},
                                 {"date_entered", "2025-06-18"},
                                 {"users_id", "101"}});
    journey.signIn();

    journey.tap("Referral Alerts");
    journey.screenshot("referrals-phone");
    EXPECT_TRUE(journey.shows("Referrals from the last 1 hour"));
    EXPECT_TRUE(journey.shows("(Unassigned)"));
    EXPECT_FALSE(journey.shows("Non-Admit"));
    journey.resize({1536, 1152});
    journey.screenshot("referrals-wide");
    journey.tap("Ann Ames");
    EXPECT_EQ(journey.tabs().activeView()->obj, "referrals");

    // Going back reads the referrals again, and this time the query fails. The screen must say so
    // and not show the old rows.
    journey.query("DROP TABLE referrals");
    journey.back();
    EXPECT_TRUE(journey.shows("Unavailable. Please try again later."));
}

} // namespace
} // namespace qv
