#pragma once

#include "screens/records/QVRecordView.h"

namespace qv {

struct Attendee;
class AttendeeList;

/// A record screen with one group that holds attendees in place of fields. `_getGroups` must name that group.
///
/// From `data` it reads `numAttendees` and, under each type's name, a record of id to label; both must be in
/// place when `_buildGroupAreas` runs. Contacts go by their local id, users by their server id.
class QVRecordViewAttendees : public QVRecordView {
    Q_OBJECT

protected:
    /// `types` are "contacts" and "users", in the order of their buttons.
    explicit QVRecordViewAttendees(QStringList types = {"contacts"}, QString groupName = "Contacts");

    void _buildGroupAreas(const QStringList& names) override;
    /// A record that is not stored yet opens its attendee group too.
    void _afterBuildGroups() override;
    void _expandGroupArea(int groupNum) override;
    /// Adds to `_formData`:
    /// - `saveAttendees`: whether the group has been opened. When not, stored attendees must be left alone;
    /// - `attendees`: {contacts, users}, each a record whose keys are the chosen ids. Empty rows, and picks
    ///   that name no record, are not in it.
    void _assembleFormData(Callback done) override;

    /// Makes `_attendeeGroup`, with the rows of `_initialAttendees`.
    virtual void _expandAttendees(int groupNum);
    virtual QList<Attendee> _initialAttendees() const;

    /// Null until the group has been opened.
    AttendeeList* _attendeeGroup = nullptr;

private:
    void _setAttendeeGroupLabel();
    void _processContactClick(LocalId contact);
    void _assembleAttendees(const Callback& done);
    void _choose(const QString& type, qint64 id);

    QStringList _useTypes;
    QString _attendeeGroupName;
};

} // namespace qv
