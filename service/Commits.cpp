/*
 * Merges a client's edited records into the store, field by field. Each record becomes an insert,
 * an update or a removal, depending on whether it has an `updated` object and a known id. The
 * `_inserts` table links a client's local id to the id given here, so a record that is sent twice
 * is inserted once. New ids and refused fields are gathered per table for the reply.
 */
#include "service/Commits.h"

namespace qvservice {

namespace {

// These columns never pass from a client's row into the store, so a client cannot delete or revive
// a record by sending another `status` in `updated`.
bool keptByService(const Column& column)
{
    return column.name == "id" || column.name == "status" || column.name == "added_date"
           || column.name == "last_modified_on" || column.name == "last_modified_by";
}

/// The values of a client's row that are the client's to set.
Row valuesOf(const Table& table, const Json& sent)
{
    Row values;
    for (const Column& column : table.columns) {
        // A column the client did not send stays out of the result, which leaves it neither
        // compared nor changed. Both sides of a comparison go through `canonical`, so they are
        // compared in one form.
        if (!keptByService(column) && sent.contains(column.name))
            values[column.name] = column.canonical(textOf(member(sent, column.name)));
    }
    return values;
}

} // namespace

Commits::Commits(Database& database, Store& store) : _database(database), _store(store)
{
    _database.run("CREATE TABLE IF NOT EXISTS _inserts (installation INTEGER, object TEXT, "
                  "offline_id TEXT, id INTEGER, sent TEXT, "
                  "PRIMARY KEY (installation, object, offline_id))");
}

Reply Commits::commit(const Caller& caller, const Json& request)
{
    const Json& tables = member(request, "data");
    // Names are checked before the first change is made, because an error reply is an ordinary
    // return and does not by itself roll anything back.
    for (const auto& [name, records] : tables.items()) {
        if (!_store.find(name))
            return Reply::error("Unknown object: " + name);
    }
    Json results = Json::object();
    for (const auto& [name, records] : tables.items()) {
        Json& result = results[name] = {{"ids", Json::array()}, {"conflicts", Json::array()}};
        for (const auto& [offlineId, item] : records.items())
            _apply({caller, _store.table(name), offlineId, member(item, "original"), member(item, "updated")},
                   result);
    }
    return Reply::of(results);
}

void Commits::forgetInserts(Id installation)
{
    _database.run("DELETE FROM _inserts WHERE installation = ?", {installation});
}

void Commits::_apply(const Change& change, Json& result)
{
    const bool live = change.updated.is_object();
    Id id = idOf(member(live ? change.updated : change.original, "id"));
    const bool clientKnowsId = id > 0;
    Json original = change.original;

    // A client that lost the reply to an insert sends the record again, perhaps edited since.
    if (!clientKnowsId) {
        for (const Row& earlier : _database.rows(
                 "SELECT id, sent FROM _inserts WHERE installation = ? AND object = ? AND offline_id = ?",
                 {change.caller.installation, change.table.name, change.offlineId})) {
            id = std::stoll(earlier.at("id"));
            // What was sent the first time serves as the original. If "A" was inserted and the
            // record now comes with "B", the update sees a change from "A" to "B" instead of a
            // second insert.
            original = parseJson(earlier.at("sent"));
        }
    }

    if (!live) {
        // A snapshot that is not marked deleted only tells that the client no longer has the row.
        const bool deleted = textOf(member(change.original, "status")) == "0";
        if (deleted && !_store.row(change.table.name, id).empty())
            _store.remove(change.table.name, id);
    } else if (id > 0) {
        _update(change, id, original, result);
    } else {
        id = _insert(change);
    }

    if (!clientKnowsId && id > 0) {
        if (live)
            _remember(change, id);
        // A repeated insert gets its id pair again, since the client may have missed the first
        // reply.
        result["ids"].push_back({{"id", std::to_string(id)}, {"offline_id", change.offlineId}});
    }
}

Id Commits::_insert(const Change& change)
{
    Row values = valuesOf(change.table, change.updated);
    values["last_modified_by"] = std::to_string(change.caller.user);
    return _store.insert(change.table.name, values);
}

void Commits::_update(const Change& change, Id id, const Json& original, Json& result)
{
    const Row own = _store.row(change.table.name, id);
    // `own` is empty when there is no such row, so the tests below must check `gone` before they
    // call `own.at`.
    const bool gone = own.empty() || own.at("status") == "0";
    const Row before = valuesOf(change.table, original);
    Row accepted;
    std::vector<std::string> refused;
    for (const auto& [name, value] : valuesOf(change.table, change.updated)) {
        const auto was = before.find(name);
        const bool known = was != before.end();
        // Nothing to do where the client left the field alone or the stored value is already the
        // same. With original 5 and stored 7, an updated 5 or 7 is skipped and a 6 is refused.
        // Without an original, the 6 would be accepted.
        if ((known && value == was->second) || (!gone && value == own.at(name)))
            continue;
        if (gone || (known && own.at(name) != was->second))
            refused.push_back(name);
        else
            accepted[name] = value;
    }

    if (!accepted.empty())
        accepted["last_modified_by"] = std::to_string(change.caller.user);
    // A conflict counts as a change too, so that the next download brings the values that stayed.
    if (!own.empty() && (!accepted.empty() || !refused.empty()))
        _store.update(change.table.name, id, accepted);
    if (!refused.empty())
        result["conflicts"].push_back(
            {{"id", std::to_string(id)}, {"offline_id", change.offlineId}, {"fields", refused}});
}

void Commits::_remember(const Change& change, Id id)
{
    // Replacing the entry makes the latest sent row the original for the next repeat.
    _database.run(
        "INSERT OR REPLACE INTO _inserts VALUES (?, ?, ?, ?, ?)",
        {change.caller.installation, change.table.name, change.offlineId, id, jsonText(change.updated)});
}

} // namespace qvservice
