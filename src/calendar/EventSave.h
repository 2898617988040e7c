#pragma once

#include "calendar/CalendarUser.h"

namespace qv {

class Edit;

/// One save of an event or a series, inside one edit: the rows, then attendees, address and copied notes.
class EventSave {
public:
    EventSave(Edit& edit, CalendarUser user);

    /// Takes the data that `QVEvents::save` describes and gives the saved event.
    Value run(const Value& data, bool saveAttendees);
    bool failedOnAttendees() const { return _failedOnAttendees; }

private:
    void _load(const Value& data);
    void _formatInput();
    void _formatCompletion();
    /// True for every field of a new event, and for those of a stored one that the data holds: what the form
    /// left alone keeps its stored value, even one that is none of the field's choices.
    bool _sets(const char* field) const;
    bool _concernsSeries() const;
    void _saveSingle();
    void _replaceWithSeries(bool keepsAttendees);
    void _afterContinueSave(bool saveAttendees);

    Edit& _edit;
    const CalendarUser _user;
    /// The row before the save; absent for a new event.
    Value _stored;
    /// The event as it is to be, with its times on the user's clock.
    Value _event;
    /// What the caller gave.
    Value _data;
    bool _failedOnAttendees = false;
};

} // namespace qv
