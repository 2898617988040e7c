/*
 * Each operation hands a function to `_db.transact` when it reads or to `_qvsync.edit` when it
 * changes something, and the answer comes through the callback. These functions hold copies of the
 * arguments and of the user, so they do not reach back into this object. The rules of the calendar
 * lie in the functions called there and in `EventSave`.
 */
#include "calendar/QVEvents.h"

#include "calendar/Attendees.h"
#include "calendar/EventDeletion.h"
#include "calendar/EventSave.h"
#include "support/Identity.h"
#include "support/Log.h"
#include "support/Values.h"
#include "sync/QVSync.h"

namespace qv {

QVEvents::QVEvents(Dbhandler& db, QVSync& qvsync, const Identity& identity, Log& log)
    : CallbackOwner(&identity.signIn), _db(db), _qvsync(qvsync), _identity(identity), _log(log)
{}

void QVEvents::getEvents(const EventFilter& filter, CallbackOf<QueryResult> done)
{
    // The user is captured by value when the call is made, so the clock readings in it are those
    // of the call, not of the moment when the work runs.
    _db.transact([filter, user = _user()](Transaction& tx) { return listEvents(tx, user, filter); },
                 std::move(done), "QVEvents::getEvents");
}

void QVEvents::get(LocalId id, Callback done, EventParts parts)
{
    _db.transact([id, parts, user = _user()](Transaction& tx) { return readEvent(tx, user, id, parts); },
                 std::move(done), "QVEvents::get");
}

Sql QVEvents::getPreviousStepsQuery(const Value& event) const
{
    return previousStepsQuery(_user(), event);
}

void QVEvents::save(const Value& data, Callback done, bool saveAttendees)
{
    // Carries the flag from the work to the answer. Both lambdas hold the pointer, since this
    // method may have returned before they run.
    const auto failedOnAttendees = std::make_shared<bool>(false);
    _qvsync.edit(
        [=, user = _user()](Edit& edit) {
            EventSave save(edit, user);
            // The flag has its final value only after `run`, so it is read afterwards.
            Value saved = save.run(data, saveAttendees);
            *failedOnAttendees = save.failedOnAttendees();
            return saved;
        },
        guarded(this, [=, this](const Response& saved) {
            // The failure is logged before the caller hears of it; `done` gets the same response
            // either way.
            if (*failedOnAttendees)
                _logAttendeeFailure(data, saved);
            callIfSet(done, saved);
        }));
}

void QVEvents::saveDecision(ServerId users_id, LocalId events_id, LocalId events_series_id,
                            const QString& decision, Callback done)
{
    _qvsync.edit(
        [=, user = _user()](Edit& edit) {
            recordDecision(edit, user, users_id, events_id, events_series_id, decision);
        },
        std::move(done));
}

void QVEvents::deleteEvent(LocalId id, Callback done)
{
    _qvsync.edit([id](Edit& edit) { removeEvent(edit, id); }, std::move(done));
}

void QVEvents::deleteSeries(LocalId id, Callback done)
{
    _qvsync.edit([id, user = _user()](Edit& edit) { removeSeries(edit, user, id); }, std::move(done));
}

CalendarUser QVEvents::_user() const
{
    // The present is kept as text on two clocks, the user's and the server's, because event times
    // are entered on the first and stored on the second.
    const TimeZone zone = _identity.profile.timeZone();
    return {_identity.profile.id(), zone, pdate(dbDateTime, userNow(zone)), pdate(dbDateTime, serverNow())};
}

void QVEvents::_logAttendeeFailure(const Value& data, const Response& failure)
{
    _log.logEntry(QString("Process attendee change error: ") + (isId(data["id"]) ? "Not new" : "New = true"));
    _log.logEntry(Value::listOf(var_dump(data)));
    _log.logEntry(Value::listOf(var_dump(Value::record({{"error", failure.error}, {"msg", failure.msg}}))));
}

} // namespace qv
