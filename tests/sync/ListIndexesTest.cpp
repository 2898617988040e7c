/*
 * Asks SQLite how it would run the statements behind a contact list and checks that the list_by_
 * indexes carry them. The statements come from the same builder and suggestion query that the
 * program's models provide, using the stored "My Contacts" view. Further tests damage the set of
 * indexes or the definitions, sync, and compare what is left.
 */
#include "SyncFixture.h"

#include "database/Transaction.h"
#include "models/ListQueryBuilder.h"
#include "models/Suggestions.h"

namespace qv {
namespace {

/// How the engine means to run a list's statements.
struct Plans {
    QString page;
    QString total;
    QString picker;
};

// EXPLAIN QUERY PLAN describes a statement without running it, one row per step. Joining the
// details lets a test search the whole plan for one phrase.
QString planOf(Transaction& tx, const Sql& sql)
{
    QStringList steps;
    for (const Value& step : tx.rows("EXPLAIN QUERY PLAN " + sql))
        steps.append(step["detail"].text());
    return steps.join(" | ");
}

Plans myContactsPlans(Transaction& tx, const Profile& profile)
{
    const Value config =
        fromEscapedJson(tx.scalar("SELECT config FROM list_views WHERE name = 'My Contacts'").text()).data;
    const ListQuery query =
        ListQueryBuilder(tx, *tx.models().find("contacts"), profile, {}, SavedView::decode(config))
            .build({}, {});
    return {planOf(tx, query.pageStatement()), planOf(tx, query.countStatement()),
            planOf(tx, suggestionsQuery("contacts", {"first_name", "last_name"}, "Al"))};
}

class ListIndexes : public SyncFixture {
protected:
    QStringList ours()
    {
        QStringList names;
        // An underscore matches any character in LIKE, hence the escapes. The order by name lets
        // two results be compared as lists.
        for (const Value& index : client.query(
                 R"(SELECT name FROM sqlite_master WHERE name LIKE 'list\_by\_%' ESCAPE '\' ORDER BY name)"))
            names.append(index["name"].text());
        return names;
    }

    Plans plans()
    {
        const auto planned = await<Plans>([&](auto done) {
            // The lambda keeps its own copy of the profile, so it does not depend on the core's
            // while the transaction runs.
            client.core().db.transact([profile = client.core().identity.profile](
                                          Transaction& tx) { return myContactsPlans(tx, profile); },
                                      done);
        });
        EXPECT_TRUE(succeeded(planned));
        return planned.data;
    }
};

TEST_F(ListIndexes, ServeTheSortedPageItsTotalAndThePicker)
{
    const Plans planned = plans();
    EXPECT_THAT(planned.page.toStdString(), testing::HasSubstr("USING INDEX list_by_contacts_"));
    // SQLite names a temporary B-tree when it must sort the rows itself; without one, the index
    // already delivers them in order.
    EXPECT_THAT(planned.page.toStdString(), testing::Not(testing::HasSubstr("TEMP B-TREE")));
    // A covering index answers the count without reading the table.
    EXPECT_THAT(planned.total.toStdString(), testing::HasSubstr("USING COVERING INDEX list_by_contacts_"));
    // A search for names starting with "Al" becomes a range with a lower and an upper bound, and
    // both name columns must be searched that way.
    EXPECT_THAT(planned.picker.toStdString(), testing::HasSubstr("(first_name>? AND first_name<?)"));
    EXPECT_THAT(planned.picker.toStdString(), testing::HasSubstr("(last_name>? AND last_name<?)"));
}

TEST_F(ListIndexes, ComeBackAfterARebuildOrAReloadAndGoWhenNothingCallsForThem)
{
    const QStringList made = ours();
    // The list must not be empty, because its last name is dropped next.
    ASSERT_FALSE(made.isEmpty());
    // As a run that stopped before its end leaves them.
    client.query("DROP INDEX " + Sql::name(made.last()));
    client.query("CREATE INDEX list_by_contact_accounts_stale ON contact_accounts (zip)");
    // A changed type rebuilds the table, and a reload fills it anew.
    service.defineField("contacts", {.name = "zip", .dbtype = "int(5)"});
    service.orderReload("contacts");
    sync(true);

    // Equality shows both directions at once: the dropped index is back and the stale one is gone.
    EXPECT_EQ(ours(), made);
    EXPECT_THAT(plans().page.toStdString(), testing::Not(testing::HasSubstr("TEMP B-TREE")));
}

TEST_F(ListIndexes, LeaveTheClientsOwnTablesAlone)
{
    // A relation whose target is a table of the client's own, as a damaged definition may name one.
    alterReply("models", [](Value& models) {
        Value contacts = models["contacts"];
        Value fields = contacts["fields"];
        fields.set("listed_in", json(R"json({"type": "relate", "dbtype": "int(11)",
            "rel": {"table": "object_list", "fields": ["label"], "on": "id"}})json"));
        models.set("contacts", contacts.set("fields", fields));
    });
    sync(true);
    // Shows that indexes were made at all in this sync; otherwise the zero below would prove
    // nothing.
    ASSERT_FALSE(ours().isEmpty());
    // Indexes that SQLite makes by itself for unique or primary keys have a null sql, so they are
    // left out of the count.
    EXPECT_EQ(
        client.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'object_list' "
                      "AND sql IS NOT NULL"),
        0);
}

} // namespace
} // namespace qv
