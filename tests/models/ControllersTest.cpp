/*
 * Drives the controllers as screens do, through actions for lists, searches, suggestions and
 * record views. Each list, search or suggestion request is made on behalf of an `Asker`, which
 * decides whether its answer is still wanted: a newer request or the asker's end silences the
 * older one. Record views have no callback here; they show up as pushes on the test window, which
 * `opened` collects. Several tests therefore start requests back to back and settle only
 * afterwards, so that they overlap.
 */
#include "SignedIn.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ControllersTest : SignedIn {
    // Gives 0 when the object has no view of that name.
    LocalId viewNamed(const QString& obj, const QString& name)
    {
        const auto views = dm.listViewData(obj);
        const auto view = std::ranges::find(views, name, &ListViewEntry::label);
        return view == views.end() ? 0 : view->value;
    }

    // Returns without waiting, so that a test can have several requests under way. The returned
    // answer shares its state with the callback and fills in later.
    Answer<ListResult> askForList(const QString& obj, LocalId view, Asker& from)
    {
        Answer<ListResult> answer;
        controllers.callControl<GetListDataAction>(ListViewEvent{view}, obj, Value(), from,
                                                   answer.callback());
        return answer;
    }

    ResponseOf<ListResult> search(const QString& obj, const QString& term, int page = 1)
    {
        return await<ListResult>([&](auto done) {
            controllers.callControl<SearchAction>(SearchEvent{obj, term, page, 10}, asker, done);
        });
    }

    /// The data of the one record screen that has been pushed since the last call.
    Value opened()
    {
        client.settle();
        // Empties the window's list while taking it, so that the next call sees only newer pushes.
        // With no push, `value(0)` gives a default view, whose record is absent.
        const auto pushed = std::exchange(client.window.recordViews, {});
        EXPECT_LE(pushed.size(), 1);
        return pushed.value(0).record;
    }

    Asker asker;
};

TEST_F(ControllersTest, SigningInLoadsTheListViewsAndSigningOutForgetsThem)
{
    QStringList names;
    for (const ListViewEntry& view : dm.listViewData("contacts"))
        names.append(view.label);
    EXPECT_THAT(names, ElementsAre("All Contacts", "My Contacts", "Physicians", "Recently Added"));
    EXPECT_EQ(client.app().session().defaultListViews["contact_accounts"],
              viewNamed("contact_accounts", "My Accounts"));

    // The views belong to the signed-in user, so none may remain for the next one.
    client.signOut();
    EXPECT_THAT(dm.listViewData("contacts"), IsEmpty());
}

TEST_F(ControllersTest, EveryViewAndSearchOfTheServiceListsRows)
{
    for (const QString obj : {"contacts", "contact_accounts"}) {
        for (const ListViewEntry& view : dm.listViewData(obj))
            EXPECT_GT(askForList(obj, view.value, asker).wait().data.numresults, 0) << view.label;
    }
    // The term brings its own wildcards: "%" alone matches anything, and "hartm%" below matches a
    // beginning, whatever its case.
    for (const QString obj : {"contacts", "contact_accounts", "events", "expenses"})
        EXPECT_GT(search(obj, "%").data.numresults, 0) << obj;
    EXPECT_EQ(search("contacts", "hartm%").data.data.at(0)["first_name"].text(), "Alice");
}

TEST_F(ControllersTest, AnAskerHearsOnlyItsLatestAnswerAndNoneWhenItIsGone)
{
    // Four requests start before any is answered. `latest` replaces `stale`, as both have the same
    // asker; `orphaned` loses its asker; `accounts` has an asker of its own and is left alone.
    auto closed = std::make_unique<Asker>();
    Asker other;
    const auto stale = askForList("contacts", 0, asker);
    const auto orphaned = askForList("contacts", 0, *closed);
    const auto accounts = askForList("contact_accounts", 0, other);
    const auto latest = askForList("contacts", viewNamed("contacts", "Physicians"), asker);
    // Ends the asker while its request is still unanswered, as closing a screen would.
    closed.reset();
    client.settle();

    // Uses `arrived`, because `wait` would run until its deadline and then fail the test.
    EXPECT_FALSE(stale.arrived());
    EXPECT_FALSE(orphaned.arrived());
    EXPECT_THAT(accounts.wait().data.opt.headers, testing::Contains("name"));
    EXPECT_THAT(latest.wait().data.opt.headers, testing::Contains("title"));
}

TEST_F(ControllersTest, APageBeyondTheEndGivesTheLastPage)
{
    // At ten per page, 14 contacts fill two pages. Page 7 is brought back to page 2, which holds
    // the remaining 14 - 10 = 4 rows.
    dm.model("contacts")->input.page = 7;
    const ListResult list = askForList("contacts", viewNamed("contacts", "All Contacts"), asker).wait().data;
    EXPECT_EQ(list.input.page, 2);
    EXPECT_EQ(list.numrows(), 4);
    EXPECT_EQ(list.numresults, 14);
}

TEST_F(ControllersTest, AFailedListIsAlertedAndAFailedSearchGoesToItsAsker)
{
    // Breaks the stored view definitions, so that the list fails before it has any rows.
    client.query("UPDATE list_views SET config = 'not JSON'");
    const auto list = askForList("contacts", 0, asker).wait();
    EXPECT_TRUE(list.error);
    EXPECT_THAT(popups.alerts, ElementsAre(list.msg));
    EXPECT_THAT(popups.titles, ElementsAre("Alert"));

    client.query("DROP TABLE events");
    EXPECT_THAT(search("events", "a%").msg, Says("no such table"));
    // Still the one alert from the failed list: the search reported its error through the callback
    // only.
    EXPECT_EQ(popups.alerts.size(), 1);
}

TEST_F(ControllersTest, FastTypingShowsOnlyTheLastSuggestions)
{
    QList<Rows> shown;
    // All three go out before the loop runs, from the same asker, so only "alice h" may answer.
    // `shown` gets one entry per answer, hence the single inner list.
    for (const char* typed : {"", "a", "alice h"}) {
        controllers.callControl<GetAutoCompleteData>(ViewEvent{.obj = "contacts", .value = typed}, asker,
                                                     [&](const Rows& rows) { shown.append(rows); });
    }
    client.settle();
    const Value alice =
        Value::record({{"value", localId("contacts", 3001)}, {"qv_id", 3001}, {"label", "Alice Hartman"}});
    EXPECT_THAT(shown, ElementsAre(ElementsAre(alice)));
}

TEST_F(ControllersTest, OpensAStoredRecordOrSaysThatItIsMissing)
{
    // The preset name must lose, since the given id leads to a stored record.
    controllers.dispatchRecordView("contacts", localId("contacts", 3001),
                                   json(R"({"first_name": "Ignored"})"));
    const Value record = opened();
    EXPECT_EQ(record["first_name"].text(), "Alice");
    EXPECT_EQ(record["_object"].text(), "contacts");
    EXPECT_EQ(record["isNew"], Value(false));
    EXPECT_EQ(record["_direct"], Value(true));
    EXPECT_THAT(dm.model("contacts")->quickNoteFields(), ElementsAre("notes"));

    // No record has this id, so nothing is pushed and the user gets an alert instead.
    controllers.dispatchRecordView("contacts", 9999);
    EXPECT_TRUE(opened().isAbsent());
    EXPECT_THAT(popups.alerts, ElementsAre("Record not found."));
}

TEST_F(ControllersTest, ANewRecordStartsWithItsOwnerItsAccountAndThePresetData)
{
    const LocalId account = localId("contact_accounts", 2001);
    // No id means a new record. The preset holds only the account's local id; the model has to add
    // the account's name for display and the signed-in user as owner.
    controllers.callControl<GetRecordViewData>(ViewEvent{.obj = "contacts"},
                                               Value::record({{"contact_accounts_id", account}}));
    const Value contact = opened();
    EXPECT_EQ(contact["isNew"], Value(true));
    EXPECT_EQ(contact["users_id"].integer(), 101);
    EXPECT_EQ(contact["contact_accounts_id"].integer(), account);
    EXPECT_EQ(contact["contact_accounts_id_value"].text(), "Lakeview Medical Center");

    // An id of 0 means a new record too. The whole record is compared, so an unexpected extra
    // field would fail the test as well.
    controllers.dispatchRecordView("expenses", 0, json(R"({"events_id": 5})"));
    EXPECT_EQ(opened(), json(R"({"date_of_expense": "6/18/2025", "_object": "expenses", "isNew": true,
                                 "events_id": 5})"));
    EXPECT_THAT(dm.model("expenses")->quickNoteFields(), ElementsAre("business_purpose"));
}

TEST_F(ControllersTest, OnlyTheLatestTapOnTheScreenStillShownOpensARecord)
{
    // The second tap comes before the first has been answered, so only the account may open.
    controllers.dispatchRecordView("contacts", localId("contacts", 3001));
    controllers.dispatchRecordView("contact_accounts", 1);
    EXPECT_EQ(opened()["_object"].text(), "contact_accounts");

    const QObject anotherScreen;
    controllers.dispatchRecordView("contact_accounts", 1);
    // The user moves to another screen after the tap but before the answer, so the record must not
    // open over it.
    client.window.activeScreen = &anotherScreen;
    EXPECT_TRUE(opened().isAbsent());
}

} // namespace
} // namespace qv
