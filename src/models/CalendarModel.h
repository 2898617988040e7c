#pragma once

#include "models/StandardModel.h"

namespace qv {

class QVEvents;

/// The model of calendar events, which answers through the event engine.
class CalendarModel : public StandardModel {
public:
    CalendarModel(Dbhandler& db, Identity& identity, QVEvents& qvevents);

    /// Reads `start_date`, `end_date`, and `contacts_id` or else `contact_accounts_id` from the screen's
    /// data. Each row gains `when`. Any failure goes to `done`.
    void getList(ListRequest request, CallbackOf<ListResult> done) override;
    /// With its attendees and `hasPreviousSteps`; `start` and `end` are as shown, in the user's zone.
    void getRecord(LocalId id, Callback done) override;
    /// With a `duplicateId` in `pushData`, a copy of that event.
    void getDefaultData(Callback done, const Value& pushData = {}) override;

    /// The 25 latest of the earlier call notes of an event that `getRecord` gave, as
    /// `QVEvents::getPreviousStepsQuery` lists them.
    void getPreviousSteps(const Value& event, CallbackOf<Rows> done);

    QVEvents& qvevents() const { return _qvevents; }

private:
    void _addHasPreviousSteps(Value event, Callback done);
    Value _newEvent() const;

    QVEvents& _qvevents;
};

} // namespace qv
