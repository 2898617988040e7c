/*
 * Checks what a client gets when it downloads: pages, changes since a date, reloads, records
 * handed out on request, and the definitions and sample data behind them. Services start with a
 * set number of records, often at a fixed time, so ids and dates can be written out in the
 * expectations. Many tests change the service between two calls and compare the replies, since a
 * client must miss nothing that changed in between. Relations, dates and time zones of the sample
 * data are checked last, over whole tables.
 */
#include "WireClient.h"
#include "kit/Environment.h"
#include "service/Clock.h"
#include "service/Definitions.h"

#include <set>

namespace qvservice {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A row comes as an array with the id in front or as an object with a member id; both are read.
std::vector<Id> idsIn(const Json& page, const std::string& table)
{
    std::vector<Id> ids;
    for (const Json& row : member(member(member(page, "data"), table), "rows"))
        ids.push_back(idOf(row.is_array() ? row.front() : member(row, "id")));
    return ids;
}

TEST(ServiceDownload, PagesMissNothingWhenRecordsGoInBetween)
{
    // A page holds 1000 rows, so the accounts fill the first one and the 1001 contacts need two
    // more. The unknown table adds nothing to the total of 2001.
    Service service({.sample = Sample::Bare, .accounts = 1000, .contacts = 1001});
    const WireClient client(service);
    Json page = client.call("getUserData", {{"tables", {"contact_accounts", "unknown", "contacts"}}});
    EXPECT_EQ(page["total"], 2001);
    EXPECT_EQ(idsIn(page, "contact_accounts").size(), 1000);
    EXPECT_THAT(textsOf(page["completed"]), ElementsAre("contact_accounts"));

    // Continues from the place named by the last page and then replaces that page, so a call
    // always goes on from the one before.
    const auto next = [&] {
        EXPECT_EQ(page["more"], 1);
        page = client.call("getUserData", {{"tables", {"contacts"}},
                                           {"continueFrom", page["continueFrom"]},
                                           {"continueOffset", page["continueOffset"]}});
        return idsIn(page, "contacts");
    };
    const std::vector<Id> second = next();
    ASSERT_EQ(second.size(), 1000);
    // Removing a row already delivered moves those behind it up by one. A client that went on by
    // count alone would skip the last contact; it must still arrive.
    service.remove("contacts", second.front());
    EXPECT_THAT(next(), ElementsAre(second.back() + 1));
    EXPECT_EQ(page["more"], 0);
}

TEST(ServiceDownload, BringsChangesDeletionsAndReloadsSinceStart)
{
    Service service({.sample = Sample::Bare, .contacts = 3, .time = wednesday});
    const WireClient client(service);
    // The start is the very second the service's clock shows. A change made in that same second
    // has to be included, or it would be lost between two downloads.
    const Json since{{"tables", {"contacts"}}, {"start", "2026-03-04 10:00:00"}};
    EXPECT_EQ(service.date(), since["start"]);
    EXPECT_EQ(client.call("getUserData", since)["deleted"], "0");

    service.update("contacts", 3001, {{"notes", "A \"quoted\"\nline"}});
    service.remove("contacts", 3002);
    Json page = client.call("getUserData", since);
    EXPECT_THAT(idsIn(page, "contacts"), ElementsAre(3001));
    EXPECT_EQ(page["deleted"], "1");
    EXPECT_THAT(textsOf(client.call("getDeleted", since)["contacts"]), ElementsAre("3002"));

    // One second later nothing counts as changed, so whatever arrives is due to the reload. The
    // removed 3002 stays out, and the order stands until setReloaded answers it.
    const Json later{{"tables", {"contacts"}}, {"start", "2026-03-04 10:00:01"}};
    service.orderReload("contacts");
    page = client.call("getUserData", later);
    EXPECT_THAT(textsOf(page["reload"]), ElementsAre("contacts"));
    EXPECT_THAT(idsIn(page, "contacts"), ElementsAre(3001, 3003));
    client.call("setReloaded", later);
    page = client.call("getUserData", later);
    EXPECT_FALSE(page.contains("reload"));
    EXPECT_THAT(idsIn(page, "contacts"), IsEmpty());
}

TEST(ServiceDownload, ADateNeverReadsAsLaterThanItWasWritten)
{
    constexpr std::int64_t hour = 3600;
    // The second at which clocks jump from 2 to 3 in the morning, so the date reads 03:00:00.
    constexpr std::int64_t daylightBegins = 1'772'956'800;
    constexpr std::int64_t daylightEnds = 1'793'516'400;
    EXPECT_EQ(Clock(daylightBegins).date(), "2026-03-08 03:00:00");
    // When the clocks go back, the hour from 1 to 2 comes twice and its dates are ambiguous. They
    // are read as the first pass, so the start of the second pass, 01:00:00, comes out an hour
    // early. A client that asks from that date gets some rows again but misses none.
    EXPECT_EQ(Clock::secondsOf(Clock(daylightEnds).date()), daylightEnds - hour);
    for (const std::int64_t moment :
         {daylightBegins - 1, daylightBegins, daylightEnds - 1, daylightEnds + hour})
        EXPECT_EQ(Clock::secondsOf(Clock(moment).date()), moment);
}

TEST(ServiceDownload, RecordsOnRequestReachOnlyThoseWhoAsk)
{
    Service service({.sample = Sample::Bare, .time = wednesday});
    const WireClient phone(service);
    const WireClient tablet(service, "tablet");
    const Id known = service.insert("contacts", {{"first_name", "Ada"}, {"last_name", "Vale"}});
    const Id other =
        service.insert("contacts", {{"first_name", "Bo"}, {"last_name", "Vance"}}, Reach::OnRequest);

    // Vale and Vance both match the term. The first is left out because the client says that it
    // has it.
    Json found = phone.call("autocomplete", {{"obj", "contacts"}, {"term", "va"}, {"hasIds", {known}}});
    EXPECT_EQ(found["rows"], Json::array({{{"id", std::to_string(other)}, {"label", "Bo Vance"}}}));
    // There is no contact 1, so two ids bring one record.
    EXPECT_EQ(phone.call("getOne", {{"obj", "contacts"}, {"ids", {other, 1}}}).size(), 1);
    const Json all{{"tables", {"contacts"}}};
    // After the phone has asked for the second contact, its full downloads include it. The tablet
    // never asked, and gets the known one alone.
    EXPECT_THAT(idsIn(phone.call("getUserData", all), "contacts"), ElementsAre(known, other));
    EXPECT_THAT(idsIn(tablet.call("getUserData", all), "contacts"), ElementsAre(known));

    const Id soon = service.insert("events", {{"start", "2026-03-20 09:00:00"}}, Reach::OnRequest);
    service.insert("events", {{"start", "2026-06-20 09:00:00"}}, Reach::OnRequest);
    Json window = phone.call("getUserTimeData");
    EXPECT_THAT(idsIn(window, "events"), ElementsAre(soon));
    // Hands back the bounds of the window just received. With those marked as fetched, the next
    // call has no event left to bring.
    phone.call("setGotUserTimeData", {{"start", window["start"]}, {"end", window["end"]}});
    EXPECT_THAT(idsIn(phone.call("getUserTimeData"), "events"), IsEmpty());
}

TEST(ServiceDownload, AChangedColumnShowsInDefinitionsAndRecords)
{
    Service service({.sample = Sample::Bare, .numbersAsText = false});
    const WireClient client(service);
    // The text 053703-1 turns into the number 53703 once the column is an integer: the leading
    // zero goes and reading stops at the dash. With numbersAsText off it arrives as a JSON number.
    const Id id = service.insert("contacts", {{"zip", "053703-1"}});
    service.defineField("contacts", {.name = "zip", .dbtype = "int(11)"});
    service.defineField("contacts", {.name = "nickname"});
    service.update("contacts", id, {{"nickname", "Al"}});

    EXPECT_EQ(client.call("models", {{"objects", {"contacts"}}})["contacts"]["fields"]["zip"]["dbtype"],
              "int(11)");
    Json record = client.call("getOne", {{"obj", "contacts"}, {"ids", {id}}})[0];
    EXPECT_EQ(record["zip"], 53703);
    EXPECT_EQ(record["nickname"], "Al");
}

TEST(ServiceSample, IsRepeatableAndEveryRelationHasItsTarget)
{
    const Options options{.sample = Sample::Full, .time = wednesday};
    // Two services made from the same options must hold the same rows, so nothing in the sample
    // may depend on chance or on the machine's clock.
    const Service service(options);
    const Service twin(options);
    const WireClient client(service);
    std::map<std::string, std::set<std::string>> ids;
    std::vector<std::string> tables;
    // The Json around the rows makes a copy that the loop keeps alive. A reference into the reply
    // would outlive the temporary it points into.
    for (const Json& object : Json(client.call("getObjects")["rows"])) {
        tables.push_back(textOf(object["database_table"]));
        ids["object_list"].insert(textOf(object["id"]));
    }
    tables.insert(tables.end(), {"list_views", "object_permissions"});
    // The ids of every table are gathered before a relation is looked at, because a relation may
    // point to a table further down the list.
    for (const std::string& table : tables) {
        EXPECT_TRUE(service.rows(table) == twin.rows(table)) << table;
        for (const Row& row : service.rows(table))
            ids[table].insert(row.at("id"));
        EXPECT_THAT(ids[table], Not(IsEmpty())) << table;
    }

    const Json models = client.call("models", {{"objects", tables}});
    for (const std::string& table : tables) {
        const std::vector<Row> rows = service.rows(table);
        for (const auto& [name, field] : models[table]["fields"].items()) {
            if (!field.contains("rel"))
                continue;
            // at() throws for a table that was not gathered, so a relation to an unlisted table
            // fails the test too. The value 0 stands for no relation.
            const std::set<std::string>& targets = ids.at(withoutDatabase(textOf(field["rel"]["table"])));
            for (const Row& row : rows)
                ASSERT_TRUE(row.at(name) == "0" || targets.contains(row.at(name))) << table << "." << name;
        }
    }
}

// A client on the service's clock opens its calendar on that day, whatever this machine's zone: that day's
// visits are still to do, and the day before's are done.
TEST(ServiceSample, IsDatedOnTheServersDayWhateverTheMachinesZone)
{
    constexpr std::int64_t minute = 60;
    const struct {
        const char* zone;
        std::int64_t time;
        std::string today, dayBefore;
    } cases[] = {
        // 23:46 on the service's clock, when it is the next day in both zones.
        {"UTC", wednesday + 826 * minute, "2026-03-04", "2026-03-03"},
        {"Asia/Tokyo", wednesday + 826 * minute, "2026-03-04", "2026-03-03"},
        // 0:15, when it is the day before there.
        {"Pacific/Honolulu", wednesday + 855 * minute, "2026-03-05", "2026-03-04"},
    };
    for (const auto& [zone, time, today, dayBefore] : cases) {
        SCOPED_TRACE(zone);
        // The zone is set before the service is made, so it is in force while the sample's dates
        // are worked out.
        const qv::DeviceZone machine(zone);
        const Service service({.time = time});
        // Gathers the different values of complete for a day. Comparing with a set of one value
        // fails on a mixed day and also on a day without events.
        std::map<std::string, std::set<std::string>> completeOn;
        for (const Row& event : service.rows("events"))
            completeOn[event.at("start").substr(0, 10)].insert(event.at("complete"));
        EXPECT_EQ(completeOn[today], std::set<std::string>{"No"});
        EXPECT_EQ(completeOn[dayBefore], std::set<std::string>{"Yes"});
    }
}

} // namespace
} // namespace qvservice
