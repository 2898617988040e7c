/*
 * Exercises what a model hands to lists and pickers: the view it falls back on, columns and
 * captions, pages, searches, suggestions and quick notes, with address lines at the end. Tests put
 * views and rows into the fixture's database, ask the model and wait for its callback. Lists and
 * Pickers are other names for the Directory fixture, so the test suites start from the same
 * contacts.
 */
#include "Directory.h"

#include "models/AddressText.h"

#include <semaphore>

namespace qv {
namespace {

using Lists = Directory;
using Pickers = Directory;
using testing::ElementsAre;

// Lists one contact by first name, so the name that comes back tells which view was used.
QString viewOf(const char* firstName)
{
    return QStringLiteral(R"({"fields": ["first_name"],
        "conditions": {"first_name": {"col": "first_name", "oper": "equals", "val": "%1"}}})")
        .arg(firstName);
}

// Turns views off, so that the pattern alone decides the rows. The pattern is handed over as it
// stands, and callers add their own %.
ListRequest searchFor(const QString& pattern)
{
    return {.config = {.search = pattern, .fields = {"id", "first_name", "users_id"}}, .useViews = false};
}

TEST_F(Lists, TheDefaultViewIsTheUsersThenTheAccountsThenTheMarkedOne)
{
    // User 0 makes the view the account's default; status 0 makes a row that must be ignored.
    const auto setDefault = [&](LocalId view, ServerId user, int status) {
        data.run({"INSERT INTO list_views_default VALUES (NULL, ?, ?, ?, 1)", {status, user, view}});
    };
    // Marked by user 102, so it is not the default for the user who lists, though anyView does
    // find it.
    addView(viewOf("Eve"), 102, true);
    EXPECT_EQ(listed({.listViewsId = 0}), "Ann bob Cy Dee Eve");
    EXPECT_EQ(listed({.listViewsId = ListViewEvent::anyView}), "Eve");

    const LocalId ann = addView(viewOf("Ann"));
    const LocalId bob = addView(viewOf("bob"));
    addView(viewOf("Cy"), 101, true);
    // With status 0 this choice doesn't count, and the view that user 101 marked is used.
    setDefault(ann, 101, 0);
    EXPECT_EQ(listed({.listViewsId = 0}), "Cy");
    setDefault(bob, 0, 1);
    EXPECT_EQ(listed({.listViewsId = 0}), "bob");
    // The user's own choice now wins over the account's, which is still in place. A view asked for
    // by id wins over both.
    setDefault(ann, 101, 1);
    EXPECT_EQ(listed({.listViewsId = 0}), "Ann");
    EXPECT_EQ(listed({.listViewsId = bob}), "bob");
}

TEST_F(Lists, AViewGivesTheColumnsAndTheirCaptions)
{
    // "secret" and "gone" must be left out of the answer, and the target list filter puts a
    // priority column in front.
    const LocalId view = addView(R"({"fields": ["last_name", "secret", "users_id", "gone", "met"],
        "tw": {"priority_filter": "B", "priority_op": "="}})");
    const ListResult result = list({.listViewsId = view}).data;

    EXPECT_THAT(result.opt.headers, ElementsAre("Scoutrel_Priority", "last_name", "users_id_value", "met"));
    EXPECT_EQ(result.opt.labels["Scoutrel_Priority"], "Priority");
    EXPECT_EQ(result.opt.labels["last_name"], "Last Name");
    EXPECT_EQ(result.opt.labels["users_id_value"], "Owner");
    // The row holds more than the headers name: the id, which the view didn't ask for, and the
    // stored users_id beside the label that is shown for it.
    EXPECT_EQ(Value::list(result.data), json(R"([{"id": 1, "Scoutrel_Priority": "B", "last_name": "Young",
        "users_id": 101, "users_id_value": "Pat Lane", "met": "12/16/2026"}])"));

    // The id is a column when nothing else is asked for, but not beside other fields.
    EXPECT_THAT(list({.listViewsId = addView(R"({"fields": ["id"]})")}).data.opt.headers, ElementsAre("id"));
    EXPECT_THAT(list(searchFor("%")).data.opt.headers, ElementsAre("first_name", "users_id_value"));
}

TEST_F(Lists, EveryPageKnowsTheTotal)
{
    // Five rows at two to a page leave one on page 3. Page 4 is past the end and still reports a
    // total of 5.
    const char* pages[] = {"Ann bob", "Cy Dee", "Eve", ""};
    for (int page = 1; page <= 4; ++page) {
        contacts.input = {.page = page, .rpp = 2};
        const ListResult result = list({}).data;
        EXPECT_EQ(columnText(result.data, "first_name"), pages[page - 1]);
        EXPECT_EQ(result.numresults, 5) << page;
    }
}

TEST_F(Lists, TheCallersFilterAndOrderReplaceTheViews)
{
    const LocalId view = addView(R"({"fields": ["first_name"], "order": {"first_name": "ASC"}, "conditions":
        {"contact_accounts_id": {"col": "contact_accounts_id", "oper": "equals", "val": "53"}}})");
    // The caller's account takes the place of the view's condition on 53, and the view's order
    // holds until the caller gives one. A value that is no number removes the filter and does not
    // bring the view's back.
    const auto ofAccount = [&](const Value& account, const ListConfig& config = {}) {
        return listed({view, Value::record({{"contact_accounts_id", account}}), config});
    };
    EXPECT_EQ(ofAccount(1), "Ann bob");
    EXPECT_EQ(ofAccount("2"), "bob");
    EXPECT_EQ(ofAccount("1 OR 1"), "Ann bob Cy Dee Eve");
    EXPECT_EQ(ofAccount(1, {.order = {{"visits", "DESC"}}}), "bob Ann");
    EXPECT_EQ(ofAccount(1, {.filter = {{"visits", {{.oper = "less", .val = 10}}}}}), "Ann");
}

TEST_F(Lists, ASearchLooksInEveryTextAsItIsShown)
{
    // A match starts at the beginning of a text unless the pattern opens with %, so "oung%" misses
    // Young. Fields that weren't asked for are searched too, such as the last name. Dates match as
    // displayed: "11/30/2026%" finds bob but "2026%" finds nobody. Eve's id is 5, yet "5%" doesn't
    // find her.
    const std::pair<const char*, const char*> cases[] = {
        {"you%", "Ann Cy"},     {"oung%", ""},
        {"O'N%", "bob"},        {"zeb%", "Cy"},
        {"clin%", "bob"},       {"Pat L%", "Ann Eve"},
        {"11/30/2026%", "bob"}, {"12/15/2026 11:30 PM%", "Ann"},
        {"2026%", ""},          {"%/2025%", "Eve"},
        {"01%", "Eve"},         {"5%", ""},
        {"' OR 1 --%", ""},     {"%", "Ann bob Cy Dee Eve"},
    };
    for (const auto& [pattern, rows] : cases)
        EXPECT_EQ(listed(searchFor(pattern)), rows) << pattern;
}

TEST_F(Lists, WhatCannotBeBuiltFailsAndWhatCannotRunIsEmpty)
{
    // Text that isn't JSON must come back as an error with a message, not as an unfiltered list.
    const auto broken = list({.listViewsId = addView("{fields")});
    EXPECT_TRUE(broken.error);
    EXPECT_NE(broken.msg, "");

    // The fixture defines no referrals, so the request fails before there is a statement to run.
    ReferralsModel referrals(data.db, data.identity);
    EXPECT_EQ(await<ListResult>([&](auto done) { referrals.getList({}, done); }).msg,
              "No model defined for referrals.");

    // With its tables gone the statement can be built but not run. That answers as a success with
    // no rows, and the failure shows in the log.
    data.run("DROP TABLE list_views_default");
    data.run("DROP TABLE users");
    const auto unreadable = list({.listViewsId = 0});
    EXPECT_TRUE(succeeded(unreadable));
    EXPECT_EQ(unreadable.data.numresults, 0);
    EXPECT_EQ(data.log.entries.back().at(0).text(), "Context: StandardModel::buildListQuery (contacts)");
}

TEST_F(Pickers, SuggestionsBeginWithTheTerm)
{
    // The bar keeps an empty label visible: Eve has none, so the full list ends in one.
    const auto suggested = [](StandardModel& model, const QString& term, const char* column) {
        return columnText(await<Rows>([&](auto done) { model.autocomplete(term, done); }).data, column, "|");
    };
    EXPECT_EQ(suggested(contacts, "", "label"), "Ann Young|bob O'Neil|Cy young|Dee Abbot|");
    // The term may begin either name, as in Ann Young and Dee Abbot, or run across both, as "cy y"
    // does.
    EXPECT_EQ(suggested(contacts, "a", "label"), "Ann Young|Dee Abbot");
    EXPECT_EQ(suggested(contacts, "cy y", "value"), "3");
    EXPECT_EQ(suggested(contacts, "o'", "value"), "2");
    EXPECT_EQ(suggested(contacts, "eve", "value"), "5");

    UsersModel users(data.db, data.identity);
    EXPECT_EQ(suggested(users, "", "value"), "101|102");
    // User 103 isn't suggested, but the label can still be looked up for records that refer to it.
    EXPECT_EQ(await<QString>([&](auto done) { users.getLabelOf(103, done); }).data, "Kim Voss");
}

TEST_F(Pickers, ANewerSearchSupersedesOneThatWaits)
{
    // Shared ownership keeps the semaphore alive for the queued function, whichever side finishes
    // last.
    const auto gate = std::make_shared<std::binary_semaphore>(0);
    // Holds up the database so that both searches are waiting when the gate opens. Releasing it
    // before the second call could let the first one finish.
    data.db.transact([gate](Transaction&) { gate->acquire(); });
    Answer<Rows> stale, latest;
    contacts.autocomplete("a", stale.callback());
    contacts.autocomplete("ab", latest.callback());
    gate->release();

    EXPECT_TRUE(stale.wait().error);
    // "a" would also have found Ann Young, so this row shows that the later term was the one
    // searched.
    EXPECT_EQ(columnText(latest.wait().data, "label"), "Dee Abbot");
}

TEST_F(Directory, QuickNotesAreKeptUntilTheyAreCleared)
{
    const auto load = [&](auto read) {
        // Tells a callback that hasn't come yet from one that brought an empty list.
        std::optional<QStringList> texts;
        (contacts.*read)([&](const QStringList& loaded) { texts = loaded; });
        EXPECT_TRUE(waitUntil([&] { return texts.has_value(); }));
        return texts.value_or(QStringList()).join(u' ');
    };
    EXPECT_EQ(load(&StandardModel::getQuickNoteFields), "") << "before the first download";

    data.addObject("quick_note_fields", R"j({"field_name": {}, "object_list_id": {"dbtype": "int(11)"}})j");
    data.addObject("quick_note", R"j({"note": {}, "quick_note_fields_id": {"dbtype": "int(11)"}})j");
    data.insert("quick_note_fields", R"([{"field_name": "notes", "object_list_id": 1},
        {"field_name": "title", "object_list_id": 1}, {"field_name": "name", "object_list_id": 2}])");
    data.insert("quick_note", R"([{"note": "Called", "quick_note_fields_id": 1},
        {"note": "Doctor", "quick_note_fields_id": 2}, {"note": "Closed", "quick_note_fields_id": 3},
        {"note": "Retired", "quick_note_fields_id": 1, "status": 0}])");
    // The empty answer from before the tables existed is kept, although there are rows by now.
    EXPECT_EQ(load(&StandardModel::getQuickNoteFields), "");

    contacts.clearQuickNotes();
    // "name" belongs to another object_list_id and is left out; below, so are its note and the one
    // with status 0.
    EXPECT_EQ(load(&StandardModel::getQuickNoteFields), "notes title");
    EXPECT_EQ(load(&StandardModel::loadQuickNotes), "Called Doctor");
}

TEST(AddressText, LeavesOutMissingParts)
{
    const Value row = json(R"({"address_1": "12 Main St", "address_2": "Suite 4", "city": "Springfield",
                               "state": "IL", "zip": 62701})");
    EXPECT_EQ(buildAddressString(row), "12 Main St Suite 4, Springfield, IL 62701");
    // The event form leaves out the second address line.
    EXPECT_EQ(buildEventAddressString(row), "12 Main St, Springfield, IL 62701");
    EXPECT_EQ(buildAddressString(json(R"({"address_1": "12 Main St", "city": null, "zip": "62701"})")),
              "12 Main St, 62701");
}

} // namespace
} // namespace qv
