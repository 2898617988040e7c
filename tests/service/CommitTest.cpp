/*
 * Sends commits to a running service and checks how it merges them. The client sends a record as
 * it was before the edit together with how it is now, and the service compares both with its own
 * row: a field changed on one side is taken, one changed differently on both is a conflict.
 * Inserts carry a number chosen by the client, by which a repeated one is recognised, also after
 * the service has been started again from its state file.
 */
#include "WireClient.h"

#include <QTemporaryDir>

namespace qvservice {
namespace {

// Sends a single item under the key 7 and narrows the reply to the table it was sent for.
Json commit(const WireClient& client, const std::string& table, const Json& original, const Json& updated)
{
    const Json item{{"original", original}, {"updated", updated}};
    return client.call("commit", {{"data", {{table, {{"7", item}}}}}})[table];
}

// An original that is an empty string, not an object, makes the commit an insert. The number 7 is
// the same on every call, so a second call from the same client looks like the first one repeated.
Id insertContact(const WireClient& client, const std::string& lastName)
{
    Json result = commit(client, "contacts", "", {{"id", ""}, {"offline_id", 7}, {"last_name", lastName}});
    EXPECT_EQ(result["ids"][0]["offline_id"], "7");
    return idOf(result["ids"][0]["id"]);
}

TEST(ServiceCommit, MergesFieldByField)
{
    struct Case {
        Json original, updated;
        std::string own, result;
        size_t conflicts;
    };
    const Case cases[] = {
        {"5.00", "6", "5.00", "6.00", 0},    // only the client changed it
        {5, "5.00", "9.00", "9.00", 0},      // only the service did; the spelling is no change
        {nullptr, "", "9.00", "9.00", 0},    // nor is one kind of nothing for another
        {"5.00", 6.0, "6.00", "6.00", 0},    // a commit sent again
        {"5.00", "6.00", "9.00", "9.00", 1}, // both did
    };
    Service service({.sample = Sample::Bare});
    const WireClient client(service);
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        const Id id = service.insert("expenses", {{"amount", each.own}, {"category", "Meals"}});
        // Beside the amount, category goes from Meals to Other while the service still has Meals,
        // so it must be taken even where the amount conflicts. added_date differs as well, yet
        // adds no conflict.
        Json result =
            commit(client, "expenses",
                   {{"id", id}, {"amount", each.original}, {"category", "Meals"}, {"added_date", "a"}},
                   {{"id", id}, {"amount", each.updated}, {"category", "Other"}, {"added_date", "b"}});
        EXPECT_EQ(result["conflicts"].size(), each.conflicts);
        EXPECT_EQ(service.row("expenses", id).at("amount"), each.result);
        EXPECT_EQ(service.row("expenses", id).at("category"), "Other");
    }
}

TEST(ServiceCommit, DeletesOnlyWhatIsMarkedDeletedAndRefusesEditsOfIt)
{
    Service service({.sample = Sample::Bare});
    const WireClient client(service);
    const Id id = service.insert("contacts", {{"city", "Verona"}});

    // An empty array as the updated record asks for a deletion, but the original has to carry
    // status 0 too. With status 1 the row stays.
    commit(client, "contacts", {{"id", id}, {"status", 1}}, Json::array());
    EXPECT_EQ(service.rows("contacts").size(), 1);
    commit(client, "contacts", {{"id", id}, {"status", 0}}, Json::array());
    EXPECT_TRUE(service.rows("contacts").empty());

    // The service's city still equals the original, so the merge alone would take this edit. It
    // conflicts because the row is deleted, and does not bring it back.
    Json result =
        commit(client, "contacts", {{"id", id}, {"city", "Verona"}}, {{"id", id}, {"city", "Milton"}});
    EXPECT_EQ(result["conflicts"].size(), 1);
    EXPECT_TRUE(service.rows("contacts").empty());
}

TEST(ServiceCommit, RecognisesARepeatedInsertUntilTheClientStartsOver)
{
    const QTemporaryDir folder;
    const Options options{.sample = Sample::Bare, .stateFile = folder.filePath("state").toStdString()};
    // The temporary service lives until the end of this statement, so it is gone before the next
    // one starts from the same state file.
    const Id id = insertContact(WireClient(Service(options)), "Ames");

    Service service(options);
    const WireClient client(service);
    service.update("contacts", id, {{"last_name", "Amis"}});
    // The name sent is the one of the first insert, so the client has changed nothing since, and
    // the service's later Amis stays. The tablet's 7 is another client's number and makes a new
    // row.
    EXPECT_EQ(insertContact(client, "Ames"), id);
    EXPECT_EQ(service.row("contacts", id).at("last_name"), "Amis");
    EXPECT_NE(insertContact(WireClient(service, "tablet"), "Ames"), id);

    // Asking for user data without a start is how a client starts over, and it frees the number 7
    // for a new contact.
    client.call("getUserData", {{"tables", {"users"}}});
    const Id second = insertContact(client, "Boyd");
    EXPECT_NE(second, id);
    // Repeated with another name, the insert finds the same row and updates it.
    EXPECT_EQ(insertContact(client, "Boyle"), second);
    EXPECT_EQ(service.row("contacts", second).at("last_name"), "Boyle");

    // The client does not know the row's id yet, so it is found by offline_id.
    commit(client, "contacts", {{"id", 0}, {"offline_id", 7}, {"status", "0"}}, Json::array());
    EXPECT_EQ(service.row("contacts", second).at("status"), "0");
}

} // namespace
} // namespace qvservice
