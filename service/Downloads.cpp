/*
 * Answers the calls with which a client fills and refreshes its own database: changed records page
 * by page, removed ids, single records, search matches and coming events. What is due to an
 * installation depends on the time it last asked, on the reloads ordered for it in `_reloads` and
 * on the records noted for it in `_requested`. Records marked `_on_request` stay out of the
 * ordinary download until they are noted there. An ordered reload stays in force until the client
 * confirms it.
 */
#include "service/Downloads.h"

#include "service/Definitions.h"

#include <set>

namespace qvservice {

namespace {

constexpr size_t searchLimit = 100;
constexpr std::int64_t userTimeWindow = 30 * 24 * 3600;

// Used both to let requested records in and to keep them out, so its two parameters come last in
// either query.
constexpr char requested[] = "(SELECT id FROM _requested WHERE installation = ? AND object = ?)";

/// Takes the second of `since`, the installation and the table's name.
std::string dueRecords(const Table& table)
{
    // A change made in the very second of `since` is sent again rather than missed.
    return " FROM " + sqlName(table.name)
           + " WHERE NOT _removed AND _changed >= ? AND (NOT _on_request OR id IN " + requested + ")";
}

/// Takes the window's end, the installation and "events".
std::string eventsComingUp()
{
    return std::string(" FROM events WHERE _on_request AND NOT _removed AND start <= ? AND id NOT IN ")
           + requested;
}

std::int64_t startOf(const Json& request)
{
    return Clock::secondsOf(textOf(member(request, "start")));
}

/// The reply whose `data` holds these tables. An empty map is sent as `[]`.
Reply withTables(const std::string& members, const Json& others)
{
    const std::string data = members.empty() ? "[]" : "{" + members + "}";
    // The opening brace of `others` is cut off to join the two objects: {"more":0} becomes
    // {"data":[],"more":0}. `others` must therefore have at least one member.
    return {R"({"data":)" + data + "," + jsonText(others).substr(1)};
}

Reply unknownObject(const Json& request)
{
    return Reply::error("Unknown object: " + textOf(member(request, "obj")));
}

} // namespace

// A page holds at least one row. With none, a page would end where it began and the client would
// continue from the same place forever.
Downloads::Downloads(Database& database, const Store& store, const Clock& clock, const Options& options)
    : _database(database), _store(store), _clock(clock), _pageRows(std::max(options.pageRows, 1)),
      _numbersAsText(options.numbersAsText)
{
    _database.run("CREATE TABLE IF NOT EXISTS _reloads (installation INTEGER, object TEXT, "
                  "PRIMARY KEY (installation, object))");
    _database.run("CREATE TABLE IF NOT EXISTS _requested (installation INTEGER, object TEXT, "
                  "id INTEGER, PRIMARY KEY (installation, object, id))");
}

// The row limit spans the tables. With pages of 3 rows, 2 due in A and 5 in B, the first page has
// A's 2 and 1 of B, lists A as completed and continues from B after that row's id. The second page
// has 3 rows of B, the third has the last one and says "all".
Reply Downloads::getUserData(const Caller& caller, const Json& request)
{
    const std::vector<Due> tables = _due(caller, request);
    const std::string from = textOf(member(request, "continueFrom"));
    // The totals and the reload list go with the first page only.
    Json page = from.empty() ? _summary(tables, request) : Json::object();
    page.update({{"date", _clock.date()}, {"more", 0}, {"completed", "all"}});

    std::string members;
    std::vector<std::string> completed;
    int room = _pageRows;
    // Tables before the one to continue from were finished on earlier pages. If that name is not
    // among the tables asked for, nothing is ever reached and the reply is an error.
    bool reached = from.empty();
    for (const Due& due : tables) {
        const std::string& name = due.table.name;
        reached = reached || name == from;
        if (!reached)
            continue;
        // The offset is an id within the continued table; the tables after it start from the
        // beginning.
        Id lastId = name == from ? idOf(member(request, "continueOffset")) : 0;
        RowWriter writer(due.table, RowWriter::Shape::Positional, _numbersAsText);
        // With no room left this still looks for a due row, so a table with nothing to send counts
        // as completed and does not cause another page.
        const bool more = _fill(writer, due, room, lastId);
        room -= writer.count();
        if (writer.count() > 0)
            members += (members.empty() ? "" : ",") + writer.member();
        if (more) {
            page.update(
                {{"more", 1}, {"completed", completed}, {"continueFrom", name}, {"continueOffset", lastId}});
            break;
        }
        completed.push_back(name);
    }
    return reached ? withTables(members, page) : Reply::error("Cannot continue from " + from);
}

Reply Downloads::getDeleted(const Json& request)
{
    const Json removed = _removedSince(request);
    // No removals are sent as `[]`, the default reply, where the empty object would give `{}`.
    return removed.empty() ? Reply() : Reply::of(removed);
}

Reply Downloads::getOne(const Caller& caller, const Json& request)
{
    const Table* table = _store.find(withoutDatabase(textOf(member(request, "obj"))));
    if (!table)
        return unknownObject(request);
    const std::string record = " FROM " + sqlName(table->name) + " WHERE id = ? AND NOT _removed";
    const std::string read = "SELECT " + table->columnList() + record;
    // Noting the record makes later downloads bring its changes to this installation. Records that
    // are not `_on_request` come anyway and are not noted, and a repeated request is ignored.
    const std::string note = "INSERT OR IGNORE INTO _requested SELECT ?, ?, id" + record + " AND _on_request";

    RowWriter writer(*table, RowWriter::Shape::Named, _numbersAsText);
    for (const std::string& id : textsOf(member(request, "ids"))) {
        _database.each(read, {id}, [&](const Cursor& found) {
            writer.add(found);
            return false;
        });
        _database.run(note, {caller.installation, table->name, id});
    }
    return {writer.list()};
}

Reply Downloads::autocomplete(const Json& request)
{
    const Table* table = _store.find(withoutDatabase(textOf(member(request, "obj"))));
    if (!table)
        return unknownObject(request);
    std::string label;
    std::string tests;
    for (const std::string& column : table->labelColumns) {
        label += (label.empty() ? "" : " || ' ' || ") + sqlName(column);
        // Each test ends in OR because the test of the whole label follows in the query. For a
        // label of two columns, "Ann S" can thus match "Ann Smith" although neither column alone
        // begins that way. `?1` lets the one bound term serve all the tests.
        tests += sqlName(column) + " LIKE ?1 OR ";
    }
    const std::vector<std::string> hasIds = textsOf(member(request, "hasIds"));
    const std::set<std::string> onDevice(hasIds.begin(), hasIds.end());

    Json rows = Json::array();
    _database.each("SELECT id, " + label + " FROM " + sqlName(table->name) + " WHERE status <> '0' AND ("
                       + tests + label + " LIKE ?1) ORDER BY 2 COLLATE NOCASE",
                   {textOf(member(request, "term")) + "%"}, [&](const Cursor& match) {
                       // Records already on the device are skipped here and do not use up the
                       // limit.
                       if (!onDevice.contains(match.text(0)))
                           rows.push_back({{"id", match.text(0)}, {"label", match.text(1)}});
                       return rows.size() < searchLimit;
                   });
    return Reply::of({{"numrows", rows.size()}, {"rows", rows}});
}

// Only reads: the events are noted as received in `setGotUserTimeData`, so they are sent again if
// this reply is lost.
Reply Downloads::getUserTimeData(const Caller& caller)
{
    const Table& events = _store.table("events");
    const std::string end = _clock.date(userTimeWindow);
    RowWriter writer(events, RowWriter::Shape::Named, _numbersAsText);
    _database.each("SELECT " + events.columnList() + eventsComingUp(),
                   {end, caller.installation, events.name}, [&](const Cursor& event) {
                       writer.add(event);
                       return true;
                   });
    return withTables(writer.member(), {{"start", _clock.date()}, {"end", end}});
}

Reply Downloads::setGotUserTimeData(const Caller& caller, const Json& request)
{
    // The window's end comes from the request, as the client got it. A newly computed end would be
    // later and could mark events that were never sent. The first parameter fills the selected
    // column and the other three belong to the condition.
    _database.run("INSERT INTO _requested SELECT ?, 'events', id" + eventsComingUp(),
                  {caller.installation, textOf(member(request, "end")), caller.installation, "events"});
    return {};
}

Reply Downloads::setReloaded(const Caller& caller, const Json& request)
{
    // Until this call the order stands, and each download of the table starts from the beginning
    // again.
    for (const std::string& name : textsOf(member(request, "tables")))
        _database.run("DELETE FROM _reloads WHERE installation = ? AND object = ?",
                      {caller.installation, name});
    return {};
}

void Downloads::orderReload(const std::string& tableName)
{
    // Places one order per known installation; one that is still open is left as it is.
    _database.run("INSERT OR IGNORE INTO _reloads SELECT id, ? FROM _installations",
                  {_store.table(tableName).name});
}

std::vector<Downloads::Due> Downloads::_due(const Caller& caller, const Json& request)
{
    std::vector<Due> tables;
    for (const std::string& name : textsOf(member(request, "tables"))) {
        const Table* table = _store.find(name);
        if (!table)
            continue;
        const bool reload = _database.number("SELECT 1 FROM _reloads WHERE installation = ? AND object = ?",
                                             {caller.installation, name});
        // A reload sets the start to 0, which makes every record not removed count as changed.
        tables.push_back({*table, caller.installation, reload ? 0 : startOf(request), reload});
    }
    return tables;
}

Json Downloads::_summary(const std::vector<Due>& tables, const Json& request)
{
    Json summary{{"deleted", _removedSince(request).empty() ? "0" : "1"}};
    Id total = 0;
    for (const Due& due : tables) {
        // Counts with the same condition that `_fill` reads by, so the total covers all pages to
        // come.
        total += _database.number("SELECT COUNT(*)" + dueRecords(due.table),
                                  {due.since, due.installation, due.table.name});
        // The key first appears with the first reload and is absent when there is none.
        if (due.reload)
            summary["reload"].push_back(due.table.name);
    }
    summary["total"] = total;
    return summary;
}

// Reads one row beyond the room to learn whether more is due. With room for 2 and the ids 4, 7 and
// 9, it adds 4 and 7, stops at 9, returns true and leaves 7 in `lastId`. The order by id is what
// lets the next page go on from there.
bool Downloads::_fill(RowWriter& writer, const Due& due, int room, Id& lastId)
{
    bool more = false;
    _database.each("SELECT " + due.table.columnList() + dueRecords(due.table) + " AND id > ? ORDER BY id",
                   {due.since, due.installation, due.table.name, lastId}, [&](const Cursor& record) {
                       more = writer.count() == room;
                       if (!more) {
                           writer.add(record);
                           // Relies on `id` being the first column of the table's column list.
                           lastId = record.number(0);
                       }
                       return !more;
                   });
    return more;
}

Json Downloads::_removedSince(const Json& request)
{
    Json removed = Json::object();
    // Covers all the store's tables, whichever the request names. A missing or unreadable start
    // counts as 0 and brings every removal.
    for (const Table& table : _store.tables()) {
        for (const Row& record :
             _database.rows("SELECT id FROM " + sqlName(table.name) + " WHERE _removed AND _changed >= ?",
                            {startOf(request)}))
            removed[table.name].push_back(record.at("id"));
    }
    return removed;
}

} // namespace qvservice
