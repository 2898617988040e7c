/*
 * Copies call notes from an event and its series into `events_action_steps` rows of a duplicate.
 * earlierNotes builds the queries, and _dupAction runs them in turn and inserts a row for each
 * result.
 */
#include "calendar/CopiedNotes.h"

#include "support/Values.h"
#include "sync/Edit.h"

namespace qv {
namespace {

/// The statements that give the `category`, `date` and `notes` to copy, in order.
std::vector<Sql> earlierNotes(LocalId source, LocalId series, const QString& before)
{
    const Sql ofEvents = "SELECT category, start date, next_action_step notes FROM events "
                         "WHERE next_action_step <> '' AND ";
    const Sql ofSteps("SELECT category, date, notes FROM events_action_steps "
                      "WHERE status = 1 AND datetime(date) < datetime(?) AND ",
                      {before});

    std::vector<Sql> queries;
    // Events of the series that ended in time give their notes here. `source` is left out because
    // the last query adds it whatever its date.
    if (series != 0) {
        queries.push_back(
            ofEvents
            + Sql("events_series_id = ? AND status = 1 AND datetime(`end`) < datetime(?) AND id <> ?",
                  {series, before, source}));
    }
    // With no series NULLIF turns 0 into NULL, which equals nothing, so steps that hold 0 as their
    // series are not taken for a match.
    queries.push_back(ofSteps + Sql("(events_id = ? OR events_series_id = NULLIF(?, 0))", {source, series}));
    queries.push_back(ofEvents + Sql("id = ?", {source}));
    return queries;
}

} // namespace

void _dupAction(Edit& edit, const CalendarUser& user, const Value& duplicate, LocalId source)
{
    const Value original = edit.tx().row({"SELECT events_series_id FROM events WHERE id = ?", {source}});
    if (!original.exists())
        return edit.fail("Invalid duplicate event specified.");

    // The copies hang on the duplicate's series if it has one, else on the duplicate alone, whose
    // `id` must be set by then.
    const Value target = isId(duplicate["events_series_id"])
                             ? Value::record({{"events_series_id", duplicate["events_series_id"]}})
                             : Value::record({{"events_id", duplicate["id"]}});
    const QString before = user.toServer(duplicate["start"].text());
    for (const Sql& query : earlierNotes(source, toId(original["events_series_id"]), before)) {
        for (Value& step : edit.tx().rows(query))
            edit.insert("events_action_steps", step.merge(target));
    }
}

} // namespace qv
