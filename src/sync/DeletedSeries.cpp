#include "sync/DeletedSeries.h"

#include "database/Transaction.h"
#include "sync/Relations.h"

#include <algorithm>

namespace qv {
namespace {

constexpr char events[] = "events";
constexpr char attendees[] = "events_attendees";

bool isRelation(const TableModels& models, const QString& table, const QString& field, const QString& target)
{
    return std::ranges::any_of(relationFields(models, table), [&](const RelationField& relation) {
        return relation.name == field && relation.target == target;
    });
}

} // namespace

Sql comingRowsOfSeries(const QString& table, const Sql& series, const QString& serverNow)
{
    // An event is its own event.
    const bool ofEvents = table == u"events";
    const Sql rows =
        ofEvents ? Sql("events r") : Sql("events_attendees r CROSS JOIN events e ON e.id = r.events_id");
    const Sql event = Sql::name(ofEvents ? "r" : "e");
    return Sql("SELECT r.id AS id FROM % WHERE r.status = 1 AND %.events_series_id % "
               "AND datetime(%.`end`) > datetime(?)",
               {serverNow})
        .with({rows, event, series, event});
}

bool mayBeTakenByDeletedSeries(Transaction& tx, const QString& table)
{
    const TableModels& models = tx.models();
    return (table == u"events" || table == u"events_attendees") && models.field(events, "end")
           && isRelation(models, events, "events_series_id", "events_series")
           && isRelation(models, attendees, "events_id", events)
           && tx.scalar("SELECT 1 FROM events_series WHERE status = 0 LIMIT 1").exists();
}

Sql takenByDeletedSeries(const QString& table, const QString& serverNow)
{
    return comingRowsOfSeries(table, "IN (SELECT s.id FROM events_series s WHERE s.status = 0)", serverNow);
}

} // namespace qv
