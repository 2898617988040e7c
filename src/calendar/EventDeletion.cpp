/*
 * Takes events and series out of use by removing rows through the Edit, the attendees of a single
 * event before the event itself.
 */
#include "calendar/EventDeletion.h"

#include "calendar/EventReads.h"
#include "sync/DeletedSeries.h"
#include "sync/Edit.h"

namespace qv {
namespace {

constexpr char noEventSelected[] = "No event selected";

} // namespace

void removeEvent(Edit& edit, LocalId event)
{
    if (event <= 0)
        return edit.fail(noEventSelected);
    const Sql attendees("SELECT id FROM events_attendees WHERE events_id = ? AND status = 1", {event});
    for (const LocalId attendee : readIds(edit.tx(), attendees))
        edit.remove("events_attendees", attendee);
    edit.remove("events", event);
    // The server is told only of the event; its action steps go with it.
    edit.tx().query({"UPDATE events_action_steps SET status = 0 WHERE events_id = ?", {event}});
}

void removeSeries(Edit& edit, const CalendarUser& user, LocalId series)
{
    if (series <= 0)
        return edit.fail(noEventSelected);
    // Events that have ended keep their rows. They are told apart on the server's clock, as that
    // is the one event times are stored on.
    edit.remove("events_series", series);
    removeUnendedOfSeries(edit, series, user.serverNow());
}

} // namespace qv
