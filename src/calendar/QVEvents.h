#pragma once

#include "calendar/EventList.h"
#include "calendar/EventReads.h"
#include "calendar/EventTimeText.h"
#include "support/Guard.h"

namespace qv {

class Dbhandler;
class Log;
class QVSync;
struct Identity;

/// The calendar event engine. It keeps no state: each operation is one transaction on the user's database, so
/// a save or delete that fails leaves nothing behind. Callbacks are as those of `Dbhandler`.
class QVEvents : private CallbackOwner {
public:
    QVEvents(Dbhandler& db, QVSync& qvsync, const Identity& identity, Log& log);

    void getEvents(const EventFilter& filter, CallbackOf<QueryResult> done);
    void get(LocalId id, Callback done, EventParts parts = {});
    /// Lists the earlier call notes of an event as `get` gave it, newest first: `id`, `date` (on the server's
    /// clock), `next_action_step`, `category`, `all_day`. A LIMIT may follow.
    Sql getPreviousStepsQuery(const Value& event) const;

    /// Saves an event and answers it with its `id`. `data` holds its columns, `start` and `end` on the user's
    /// clock; columns that a changed event's data leaves out stay as stored. Besides them:
    /// - `recurrence` other than "None", with a `seriesConfig`, saves a series: a new one, or with
    /// `update_series` 1
    ///   the one that the event belongs to;
    /// - `attendees`, the wanted attendee set (Attendees.h), counts only with `saveAttendees`;
    /// - `address`, when present, is the wanted address; one without any text removes the link;
    /// - `isDup` and `dupNAS`, both true, copy the earlier call notes of the event `duplicateId`.
    void save(const Value& data, Callback done, bool saveAttendees = true);
    /// Records a user's answer to the invitation to one event or, with `events_id` 0, to a whole series.
    void saveDecision(ServerId users_id, LocalId events_id, LocalId events_series_id, const QString& decision,
                      Callback done);
    void deleteEvent(LocalId id, Callback done);
    /// Deletes a series with those of its events that have not ended.
    void deleteSeries(LocalId id, Callback done);

private:
    CalendarUser _user() const;
    void _logAttendeeFailure(const Value& data, const Response& failure);

    Dbhandler& _db;
    QVSync& _qvsync;
    const Identity& _identity;
    Log& _log;
};

} // namespace qv
