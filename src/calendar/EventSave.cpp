/*
 * Saves one event from form data and carries out what hangs on it. run lays the new data over the
 * stored event, tidies the fields, and takes one of three ways: a single save, a series put in
 * place of a single event, or a series save. Unless the edit has failed, attendees, address and
 * copied notes follow, and they rely on the `id` in `_event` after the save.
 */
#include "calendar/EventSave.h"

#include "calendar/Attendees.h"
#include "calendar/CopiedNotes.h"
#include "calendar/EventAddress.h"
#include "calendar/EventDeletion.h"
#include "calendar/EventReads.h"
#include "calendar/SeriesSave.h"
#include "support/Texts.h"
#include "support/Values.h"
#include "sync/Edit.h"

namespace qv {

EventSave::EventSave(Edit& edit, CalendarUser user) : _edit(edit), _user(std::move(user)) {}

Value EventSave::run(const Value& data, bool saveAttendees)
{
    _load(data);
    _formatInput();

    if (!_concernsSeries())
        _saveSingle();
    else if (_stored.exists() && !isId(_event["events_series_id"]))
        _replaceWithSeries(!saveAttendees);
    else
        _saveSeries(_edit, _user, _event);

    if (!_edit.failed())
        _afterContinueSave(saveAttendees);
    return _event;
}

void EventSave::_load(const Value& data)
{
    if (isId(data["id"])) {
        _stored = _getDbEvent(_edit.tx(), data["id"].integer());
        // What the form does not show stays as it is.
        _event = _stored;
        _event.set("start", _user.fromServer(_stored["start"])).set("end", _user.fromServer(_stored["end"]));
        // With these gone, an `address` found later has come from the form, and so has a
        // `recurrence` other than the default.
        _event.remove("recurrence").remove("address").remove("last_modified_on");
    }
    _event.merge(data);
    _data = data;
}

// A new event needs its defaults. For a stored one a default may go in only where the form sent
// the field, else it would overwrite what is stored.
bool EventSave::_sets(const char* field) const
{
    return !_stored.exists() || _data.has(field);
}

void EventSave::_formatInput()
{
    for (const char* field : {"subject", "location", "notes", "next_action_step"}) {
        if (_event[field].isText())
            _event.set(field, trim(_event[field].text()));
    }
    if (_event["subject"].text().isEmpty() || _event["notes"].text().isEmpty())
        _edit.fail("Subject and event purpose are required.");

    if (!isId(_event["users_id"]))
        _event.set("users_id", _user.id);
    if (_event["all_day"] == "Yes")
        _event.set("start_time", "12:00 AM").set("end_time", "11:59 PM");
    else if (_sets("all_day"))
        _event.set("all_day", "No");
    if (_sets("complete"))
        _formatCompletion();

    // Both are on the user's clock; one that is missing is the user's present, never the device's.
    const double start = readOnClock(_event["start"].text(), _user.present());
    const double end = readOnClock(_event["end"].text(), _user.present());
    // An end before the start becomes one hour after it: 2:00 PM to 1:00 PM is saved as 2:00 PM to
    // 3:00 PM. Equal times are kept.
    _event.set("sttstart", start).set("sttend", start > end ? start + 3600 : end);
    _event.set("start", pdate(dbDateTime, start)).set("end", pdate(dbDateTime, _event["sttend"].number()));

    _event.set("notify", "No")
        .set("status", 1)
        .set("contact_accounts_id", toId(_event["contact_accounts_id"]));
    if (_event["category"] != "In-Service" && (_sets("category") || _sets("in_service_type")))
        _event.set("in_service_type", "");
    if (_event["importance"] == "_empty")
        _event.set("importance", "");
    if (empty(_event["recurrence"]))
        _event.set("recurrence", "None");
}

// The date is stamped only when there is none, so saving a completed event again keeps its first
// one.
void EventSave::_formatCompletion()
{
    if (_event["complete"] != "Yes")
        _event.set("complete", "No").set("complete_date", zeroDateTime);
    else if (empty(_event["complete_date"]) || _event["complete_date"] == zeroDateTime)
        _event.set("complete_date", _user.serverNow());
}

// An occurrence that already has a series is saved alone unless `update_series` is 1. A new event,
// or a stored one without a series, starts a series whenever it has a recurrence.
bool EventSave::_concernsSeries() const
{
    return _event["recurrence"] != "None"
           && (!_stored.exists() || _event["update_series"].integer() == 1
               || !isId(_event["events_series_id"]));
}

// Taking the series id out of `_event` itself also confines the later steps: attendee changes then
// reach only this event, and copied notes go to it and not to a series.
void EventSave::_saveSingle()
{
    // A single save never changes which series an event belongs to.
    Value row = _event.remove("events_series_id");
    for (const QString column : {"start", "end"}) {
        const QString time = _event[column].text();
        // An unchanged time keeps its stored value, since converting it there and back can give
        // another one, as in the hour that repeats when clocks go back.
        const bool unmoved = _stored.exists() && time == _user.fromServer(_stored[column]);
        row.set(column, unmoved ? _stored[column] : _user.toServer(time));
    }

    if (_stored.exists()) {
        Value changes = Value::record();
        for (const auto& [column, value] : row.members()) {
            if (value.text() != _stored[column].text())
                changes.set(column, value);
        }
        _edit.update("events", _event["id"].integer(), changes);
    } else {
        _event.set("id", _edit.insert("events", row));
    }
}

/// The series takes the single event's place, attendees and address.
void EventSave::_replaceWithSeries(bool keepsAttendees)
{
    const LocalId single = _stored["id"].integer();
    // This must come before the removal, which ends the live rows that the read depends on.
    const Value attendees = readAttendeeSet(_edit.tx(), single);
    removeEvent(_edit, single);
    _saveSeries(_edit, _user, _event.remove("id"));

    if (keepsAttendees)
        _processAttendeeChanges(_edit, _user, _event, attendees);
    if (isId(_stored["address_id"]))
        linkAddress(_edit, _event["id"].integer(), _stored["address_id"].integer());
}

void EventSave::_afterContinueSave(bool saveAttendees)
{
    if (saveAttendees) {
        _processAttendeeChanges(_edit, _user, _event, _event["attendees"]);
        // These steps run only if nothing failed before, so a failure found here comes from the
        // attendees.
        _failedOnAttendees = _edit.failed();
    }
    if (_event.has("address"))
        _processAddressChange(_edit, _user, _event["id"].integer(), _event["address"]);
    if (!_stored.exists() && _event["isDup"] == true && _event["dupNAS"].flag())
        _dupAction(_edit, _user, _event, _event["duplicateId"].integer());
}

} // namespace qv
