/*
 * Builds one query for live rows whose event has yet to end, narrowed by a condition on the
 * event's series. With a single id it feeds a loop that removes each row through the edit; with a
 * subquery it covers the series stored with status 0.
 */
#include "sync/DeletedSeries.h"

#include "database/Transaction.h"
#include "sync/Edit.h"
#include "sync/Relations.h"

#include <algorithm>

namespace qv {
namespace {

constexpr char seriesTable[] = "events_series";
constexpr char events[] = "events";
constexpr char attendees[] = "events_attendees";

bool isRelation(const TableModels& models, const QString& table, const QString& field, const QString& target)
{
    return std::ranges::any_of(relationFields(models, table), [&](const RelationField& relation) {
        return relation.name == field && relation.target == target;
    });
}

} // namespace

Sql unendedRowsOfSeries(const QString& table, const Sql& series, const QString& serverNow)
{
    // An event is its own event.
    const bool ofEvents = table == events;
    // SQLite keeps the order of a CROSS JOIN, so it goes through the attendees and looks up the
    // event of each.
    const Sql rows =
        ofEvents
            ? Sql("% r").with({Sql::name(events)})
            : Sql("% r CROSS JOIN % e ON e.id = r.events_id").with({Sql::name(attendees), Sql::name(events)});
    const Sql event = Sql::name(ofEvents ? "r" : "e");
    // The comparison is strict: an event ending at 10:00:00 is not picked when `serverNow` is
    // 10:00:00. An event without an end compares as null and is not picked either.
    return Sql("SELECT r.id AS id FROM % WHERE r.status = 1 AND %.events_series_id % "
               "AND datetime(%.`end`) > datetime(?)",
               {serverNow})
        .with({rows, event, series, event});
}

bool mayBeTakenByDeletedSeries(Transaction& tx, const QString& table)
{
    const TableModels& models = tx.models();
    // The field definitions are tested first, so the query for a deleted series runs only when
    // they fit.
    return (table == events || table == attendees) && models.field(events, "end")
           && isRelation(models, events, "events_series_id", seriesTable)
           && isRelation(models, attendees, "events_id", events)
           && tx.scalar(Sql("SELECT 1 FROM % WHERE status = 0 LIMIT 1").with({Sql::name(seriesTable)}))
                  .exists();
}

Sql takenByDeletedSeries(const QString& table, const QString& serverNow)
{
    return unendedRowsOfSeries(
        table, Sql("IN (SELECT s.id FROM % s WHERE s.status = 0)").with({Sql::name(seriesTable)}), serverNow);
}

void removeUnendedOfSeries(Edit& edit, LocalId series, const QString& serverNow)
{
    // The attendees first: they are found through their events.
    for (const char* table : {attendees, events}) {
        for (const Value& row : edit.tx().rows(unendedRowsOfSeries(table, Sql("= ?", {series}), serverNow)))
            edit.remove(table, row["id"].integer());
    }
}

} // namespace qv
