/*
 * Drives the signed-in app by taps and keys and checks which screen is on top, how deep the
 * selected tab's stack is and what pop-ups leave behind. The fixture signs in before each test,
 * and its helpers push plain pages that take their title from their data. Tabs keep separate
 * stacks, so a depth refers to the tab selected at that moment.
 */
#include "driver/Journey.h"
#include "screens/QVView.h"
#include "widgets/controls/Button.h"
#include "widgets/navigation/ActionBar.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

using namespace std::chrono_literals;

namespace qv {
namespace {

/// A screen that is titled by its data.
class Page : public QVView {
public:
    explicit Page(ScreenKind kind = ScreenKind::Other, const QString& object = {}) : QVView(kind)
    {
        obj = object;
        searchVisible = true;
    }

    // Retitles the page, so that a test can see which screen the key reached.
    void handleMenuKey() override { setTitle("Menu"); }

protected:
    void createChildren() override
    {
        QVView::createChildren();
        // The title is read from the data only while the screen is built, so a later change to the
        // data shows once the screen is built anew.
        setTitle(data["title"].text());
    }
};

class NavigationTest : public testing::Test {
protected:
    NavigationTest() { journey.signIn(); }

    // A covered screen is released, so the returned reference must not be used after another push.
    QVView& push(const QString& title, ScreenKind kind = ScreenKind::Other, const QString& obj = {})
    {
        tabs.pushView(viewClassOf<Page>(kind, obj), Value::record({{"title", title}}));
        return active();
    }
    QVView& active() { return *static_cast<QVView*>(tabs.activeView()); }
    int depth() { return tabs.selectedNavigator().length(); }

    Journey journey;
    // Refers into journey, which must therefore be declared first.
    QVTabbedViewNavigator& tabs = journey.tabs();
};

TEST_F(NavigationTest, ACoveredScreenIsReleasedWithItsWatchersAndRebuiltFromItsData)
{
    Observable<int> watched;
    QStringList heard;
    const QPointer<QVView> first = &push("First");
    first->bindPageWatcher(watched, [&](int value) { heard.append(QString("first %1").arg(value)); });
    first->data.set("title", "First, changed");

    push("Second").bindPageWatcher(watched,
                                   [&](int value) { heard.append(QString("second %1").arg(value)); });
    // Binding calls a watcher at once with the current value, hence both zeros. The 1 is set
    // before settle, so the first watcher must be gone as soon as its screen is covered, not only
    // when the screen is deleted.
    watched.set(1);
    journey.settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_THAT(heard, testing::ElementsAre("first 0", "second 0", "second 1"));

    journey.back();
    EXPECT_EQ(active().title(), "First, changed");
}

TEST_F(NavigationTest, TabsKeepTheirStacksAndASecondTapReturnsAllButTheFirstToTheirStart)
{
    push("On home");
    journey.tap("Contacts tab");
    push("On contacts");
    journey.tap("Home tab");
    // The first tap selects the tab and the second meets it already selected. Home keeps its stack
    // then, while Contacts below goes back to its list.
    journey.tap("Home tab");
    EXPECT_EQ(active().title(), "On home");

    journey.tap("Contacts tab");
    EXPECT_EQ(active().title(), "On contacts");
    journey.tap("Contacts tab");
    EXPECT_EQ(active().title(), "CONTACTS");
    for (const QString tab : {"Home", "Calendar", "Accounts", "Contacts", "Settings"})
        EXPECT_EQ(static_cast<Tappable*>(journey.find(tab + " tab"))->isChecked(), tab == "Contacts") << tab;
}

TEST_F(NavigationTest, OnePressOfBackHasOneOutcomeAndNeverLeavesTheDashboard)
{
    push("Page");
    journey.popups().showEditor("Editor");
    journey.back();
    EXPECT_FALSE(journey.shows("Editor"));
    // The page's own answer to the menu key shows that back closed the editor and left the page
    // beneath it.
    journey.press(Qt::Key_Menu);
    EXPECT_EQ(active().title(), "Menu");

    journey.back();
    // The first press removed the page; this one finds the dashboard on top and must change
    // nothing.
    journey.back();
    EXPECT_EQ(active().title(), "DASHBOARD");
}

TEST_F(NavigationTest, TheSearchKeyOpensADashboardOnlyWhenOneIsNeededAndNothingIsInTheWay)
{
    journey.press(Qt::Key_Search);
    // The home stack holds two screens after sign-in with the dashboard on top, so the key adds
    // none.
    EXPECT_EQ(depth(), 2);

    journey.tap("Settings tab");
    journey.popups().alert("Wait");
    // The alert keeps the key from acting, so Settings is still selected once it is answered.
    journey.press(Qt::Key_Search);
    journey.tap("OK");
    EXPECT_EQ(tabs.selectedTab(), Tab::Settings);

    journey.press(Qt::Key_F, Qt::ControlModifier);
    // Typing without a tap shows that the shortcut also put the focus in the search field.
    journey.type("lake");
    EXPECT_EQ(active().kind, ScreenKind::Dashboard);
    EXPECT_EQ(depth(), 2) << "the dashboard that was there serves";
    EXPECT_TRUE(journey.shows("lake"));

    push("Above the dashboard");
    journey.tap("Settings tab");
    journey.press(Qt::Key_Search);
    EXPECT_EQ(active().kind, ScreenKind::Dashboard);
    // The page covers the dashboard on the home stack, so a new one is pushed: two screens, the
    // page and the new dashboard make four.
    EXPECT_EQ(depth(), 4);

    journey.signOut();
    journey.press(Qt::Key_Search);
    EXPECT_EQ(active().kind, ScreenKind::Login);
}

TEST_F(NavigationTest, NeitherTheTabBarNorTheSearchKeyDropsAnUnsavedEditUnasked)
{
    for (const char* tab : {"Home tab", "Contacts tab"}) {
        journey.tap(tab);
        injectContext().controllers.dispatchRecordView("contacts", 1);
        journey.tap("Hartman");
        journey.type("Unsaved");
        // The record still counts as unsaved after this tap, which is why leaving it below raises
        // a question.
        journey.tap("Save");
    }
    // Contacts is already selected, so this tap would return its stack to the start and drop the
    // record. Cancel keeps the record, and OK lets it go.
    journey.tap("Contacts tab");
    journey.tap("Cancel");
    EXPECT_EQ(active().kind, ScreenKind::Record);
    journey.tap("Contacts tab");
    journey.tap("OK");
    EXPECT_EQ(active().kind, ScreenKind::List);

    // The key leads to the home tab, whose own edit from the loop is still unsaved.
    journey.press(Qt::Key_Search);
    journey.tap("Cancel");
    EXPECT_EQ(active().kind, ScreenKind::Record);
    EXPECT_TRUE(journey.showsPart("Unsaved"));
}

TEST_F(NavigationTest, ASearchIsPushedButReplacesResultsAndBookmarks)
{
    // The line break submits the search, and the apostrophe must arrive unchanged.
    journey.fill("Search Term", "O'Neil\n");
    EXPECT_EQ(active().kind, ScreenKind::SearchResults);
    EXPECT_EQ(active().data["searchTerm"], "O'Neil");
    EXPECT_FALSE(active().fromView);
    EXPECT_EQ(depth(), 3);

    for (const ScreenKind kind : {ScreenKind::SearchResults, ScreenKind::Bookmarks}) {
        // The stack stays at three because the new results take the place of this screen; a push
        // would make four. An empty term is searched as well.
        tabs.selectedNavigator().replaceView(viewClassOf<Page>(kind));
        journey.fill("Search Term", "");
        journey.tap("Search");
        EXPECT_EQ(active().data["searchTerm"], "");
        EXPECT_EQ(depth(), 3);
    }
}

TEST_F(NavigationTest, TheBackControlNamesTheScreenBefore)
{
    using enum ScreenKind;
    // An object without a name of its own falls back to "Record", and a Settings screen gives the
    // next one no back control at all.
    const std::tuple<ScreenKind, const char*, const char*> cases[] = {{Record, "contacts", "Contact"},
                                                                      {Record, "unknown", "Record"},
                                                                      {List, "contacts", "Contacts"},
                                                                      {Referrals, "", "BACK"},
                                                                      {Settings, "", ""}};
    for (const auto& [kind, obj, label] : cases) {
        push("Before", kind, obj);
        auto* back = push("After").actionBar()->findChild<Button*>();
        EXPECT_EQ(back ? back->label() : QString(), label);
        if (back)
            journey.tap(back);
        EXPECT_EQ(active().title(), back ? "Before" : "After");
    }
}

TEST_F(NavigationTest, EditingNeedsTheLevelOfTheObject)
{
    Profile& profile = journey.core().identity.profile;
    profile.set("levels_id", 1);
    profile.set("registry", json(R"({"level": {"events": "3", "expenses": "any"}})"));
    // The user has level 1: events ask for 3 and are closed, while expenses accept any level. The
    // other two are not in the registry and follow defaults, which admit this level to contacts
    // but not to accounts.
    const std::pair<const char*, bool> cases[] = {
        {"contacts", true}, {"contact_accounts", false}, {"events", false}, {"expenses", true}};
    for (const auto& [obj, editable] : cases)
        EXPECT_EQ(push({}, ScreenKind::Other, obj).editable, editable) << obj;
}

TEST_F(NavigationTest, TheConnectionStatusIsRightOnEveryTab)
{
    journey.tap("Settings tab");
    journey.goOffline();
    // Only Settings was showing when the connection dropped, so the other tabs must show a change
    // that happened while they were hidden.
    for (const char* tab : {"Home tab", "Contacts tab", "Settings tab"}) {
        journey.tap(tab);
        EXPECT_TRUE(journey.shows("Working Offline")) << tab;
    }
    journey.goOnline();
    EXPECT_TRUE(journey.shows("Working Online"));
}

TEST_F(NavigationTest, SigningOutLeavesNothingOfTheUserInAnyTab)
{
    journey.tap("Accounts tab");
    journey.fill("Search Term", "private");
    push("Private");
    // Sign-out has to clear a typed search, a screen above it and an open editor together.
    journey.popups().showEditor("Editor");
    journey.signOut();
    EXPECT_EQ(active().kind, ScreenKind::Login);
    EXPECT_FALSE(journey.shows("Editor"));

    // Another user signs in, and the Accounts tab must be back at its first screen with an empty
    // search.
    journey.signIn(qvservice::liaisonEmail);
    journey.tap("Accounts tab");
    EXPECT_EQ(depth(), 1);
    EXPECT_FALSE(journey.shows("private"));
}

TEST_F(NavigationTest, UsingPopUpsCountsAsActivity)
{
    const auto almostTimeOut = 1700s;
    journey.advance(almostTimeOut);
    journey.tap("FILTER");
    // Together the waits make 1,900 seconds. The test proves something only while the time limit
    // lies between 1,700 and 1,900, so that the tap in between is what keeps the user signed in.
    journey.advance(200s);
    EXPECT_TRUE(journey.app().signedIn());
}

TEST_F(NavigationTest, ATinyWindowLaysOutAndRecovers)
{
    // Three pop-ups stay open through the resizing, so each tiny size has to lay them out along
    // with a newly pushed screen.
    journey.popups().showEditor("Editor")->addButton("Save", Button::Look::Primary);
    journey.popups().notify("Notice");
    journey.popups().alert("Message");
    for (const QSize size : {QSize(60, 40), QSize(1, 1), QSize(300, 20)}) {
        journey.resize(size);
        push("Pushed while tiny");
        // Grabbing paints the window, and the equal size shows that no minimum size held it
        // larger.
        EXPECT_EQ(journey.window().grab().size(), size);
    }
    journey.resize({480, 800});
    // The alert is answered first, then back closes the editor, which leaves the tab bar free for
    // the tap.
    journey.tap("OK");
    journey.back();
    journey.tap("Settings tab");
    EXPECT_TRUE(journey.shows("Log Out"));
}

} // namespace
} // namespace qv
