/*
 * Puts a list of attendees in the place of one group's fields. Until that group is opened there is
 * no list, and its header counts from `data`; afterwards the list is the source for both the
 * header and the save. A save lets the base fill `_formData`, then turns picked names into ids
 * through `convertRelData`, and gathers the ids by type in `attendees`.
 */
#include "screens/records/QVRecordViewAttendees.h"

#include "app/controllers/Controllers.h"
#include "support/Guard.h"
#include "support/Values.h"
#include "widgets/controls/GroupHeaderBtn.h"
#include "widgets/forms/AttendeeList.h"
#include "widgets/forms/FormGroupArea.h"

namespace qv {

QVRecordViewAttendees::QVRecordViewAttendees(QStringList types, QString groupName)
    : _useTypes(std::move(types)), _attendeeGroupName(std::move(groupName))
{}

void QVRecordViewAttendees::_buildGroupAreas(const QStringList& names)
{
    QVRecordView::_buildGroupAreas(names);
    // Needs the group's button, which the base has just made.
    _setAttendeeGroupLabel();
}

void QVRecordViewAttendees::_afterBuildGroups()
{
    QVRecordView::_afterBuildGroups();
    if (_recordId())
        return;
    callLater(this, [this] {
        // Tested inside the delayed call, since the group may have been opened in the meantime.
        if (!_attendeeGroup)
            _toggleGroupDisplay(getGroupNumByName(_attendeeGroupName), false);
    });
}

void QVRecordViewAttendees::_expandGroupArea(int groupNum)
{
    if (_groups[groupNum].name == _attendeeGroupName)
        _expandAttendees(groupNum);
    else
        QVRecordView::_expandGroupArea(groupNum);
}

void QVRecordViewAttendees::_expandAttendees(int groupNum)
{
    _attendeeGroup = _groups[groupNum].area->add(new AttendeeList(_useTypes, canEdit()));
    _attendeeGroup->load(_initialAttendees());
    _setAttendeeGroupLabel();

    connect(_attendeeGroup, &AttendeeList::contactRequested, this,
            &QVRecordViewAttendees::_processContactClick);
    // Connected after `load`, so that filling in the stored rows cannot mark the record as
    // changed.
    connect(_attendeeGroup, &AttendeeList::edited, this, [this, groupNum](bool grew) {
        _setAttendeeGroupLabel();
        _fieldChanged();
        if (grew)
            _checkScrollToGroup(groupNum);
    });
}

QList<Attendee> QVRecordViewAttendees::_initialAttendees() const
{
    QList<Attendee> attendees;
    for (const QString& type : _useTypes) {
        for (const auto& [id, label] : data[type].members())
            attendees.append({type, toId(id), label.text()});
    }
    return attendees;
}

void QVRecordViewAttendees::_setAttendeeGroupLabel()
{
    const int count = _attendeeGroup ? _attendeeGroup->count() : data["numAttendees"].toInt();
    getGroupButtonByName(_attendeeGroupName)->setLabel(_attendeeGroupName + QString(" [%1]").arg(count));
}

void QVRecordViewAttendees::_processContactClick(LocalId contact)
{
    _confirmLeave([this, contact] { context.controllers.dispatchRecordView("contacts", contact); });
}

void QVRecordViewAttendees::_assembleFormData(Callback done)
{
    QVRecordView::_assembleFormData(onSuccess(this, done, [this, done] {
        _formData.set("saveAttendees", _attendeeGroup != nullptr);
        // Both types are present even when nobody is chosen or the screen offers contacts only.
        _formData.set("attendees",
                      Value::record({{"contacts", Value::record()}, {"users", Value::record()}}));
        if (_attendeeGroup)
            _assembleAttendees(done);
        else
            done(Responses::success());
    }));
}

/// Only picks are checked by name. An attendee that came with the record stays whatever it is called by now.
void QVRecordViewAttendees::_assembleAttendees(const Callback& done)
{
    QList<RelationEntry> picks;
    for (const Attendee& attendee : _attendeeGroup->attendees()) {
        if (attendee.picked && !attendee.label.isEmpty()) {
            // The number is the position among all picks, not within the type: a picked contact
            // followed by a picked user gives `contacts->0` and `users->1`. No two picks share a
            // field, even with the same name.
            const QString field = attendee.type + "->" + QString::number(picks.size());
            picks.append({attendee.id, attendee.label, field, attendee.type, {"first_name", "last_name"}});
        } else {
            // Also takes a pick without a label. `_choose` drops a row whose id is 0.
            _choose(attendee.type, attendee.id);
        }
    }
    convertRelData(picks, onSuccess(this, done, [this, done] {
                       for (const QString& type : std::as_const(_useTypes)) {
                           const Value resolved = _formData[type];
                           // The ids arrive in `_formData` under the type's own name, as position
                           // to id. That entry is only a stopover and must not be saved as a field
                           // of the record.
                           _formData.remove(type);
                           for (const auto& [position, id] : resolved.members())
                               _choose(type, toId(id));
                       }
                       done(Responses::success());
                   }));
}

void QVRecordViewAttendees::_choose(const QString& type, qint64 id)
{
    if (id == 0)
        return;
    Value attendees = _formData["attendees"];
    // Keys are ids, so a contact 12 that came with the record and is picked again is still one
    // entry.
    attendees.set(type, Value(attendees[type]).set(QString::number(id), ""));
    _formData.set("attendees", attendees);
}

} // namespace qv
