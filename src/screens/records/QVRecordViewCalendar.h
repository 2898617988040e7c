#pragma once

#include "platform/Clock.h"
#include "screens/records/QVRecordViewAttendees.h"

#include <QPointer>

namespace qv {

class Button;

/// The screen of a calendar event. The event engine writes what it saves and deletes, with its attendees,
/// address and copied notes. The screen keeps the end after the start, lets the subject of a new event follow
/// its type, offers the contacts and the address of the chosen account, and leads to a duplicate of the
/// event, to its expense and to its earlier call notes.
///
/// `data` is the event as the calendar model reads it, or a new one from its defaults. A duplicate carries
/// `duplicateId`, `dupStart`, `dupEnd` (the original's times in seconds) and the flags `dupDetails`,
/// `dupAttendees` and `dupNAS` of what to copy.
class QVRecordViewCalendar : public QVRecordViewAttendees {
public:
    QVRecordViewCalendar();

    /// Another user's event is for reading only.
    bool canEdit() const override;

    /// The end follows a change of the start, at the usual length of an event.
    void setEndTime();
    /// An end before the start takes the start along.
    void validateEventRange();

protected:
    void _buildInitialView() override;
    void _buildView() override;
    QStringList _getGroups() const override;
    void _buildGroupAreas(const QStringList& names) override;
    QString _groupOf(const FieldDefinition& definition) const override;
    void _renderGroupField(int groupNum, const QString& field, bool disabled) override;
    void _expandGroupArea(int groupNum) override;
    void _expandAttendees(int groupNum) override;
    QList<Attendee> _initialAttendees() const override;
    void _fieldChanged(const ViewEvent& event) override;

    void _assembleFormData(Callback done) override;
    void _saveAction(Callback done) override;
    void _afterSave(const Response& result) override;
    void _deleteAction(LocalId id) override;

private:
    /// A time of the form, on the user's clock; no text, or one that cannot be read, is the user's present.
    double _readTime(const QString& text) const;
    double _timeOf(const QVFormItem* item) const;
    /// A new event that is no duplicate: only it gets the rules of a fresh form.
    bool _isFreshEvent() const;
    bool _isDuplicate() const;
    QVFormItem* _addressItem() const { return _item("address"); }
    LocalId _chosenAccount() const;
    void _expandAddress(int groupNum);
    void _afterCoreGroup();

    // The account's contacts and address
    Value::Items _attendingContacts() const;
    void _getRelatedContactsCount();
    void _inviteRelatedContacts();
    void _promptChooseAccountAddress(LocalId account);
    void _takeAddress(const Value& address);

    // Duplicates, the expense, and the earlier notes
    void _addDuplicateAndExpenseButtons();
    void _askDuplicate();
    void _loadDuplicateSource();
    void _copyFromSource(const Value& source);
    QString _duplicateProblem();
    void _openExpense();
    void _expandPreviousSteps(int groupNum);

    int _eventLength = 3600;
    QString _lastCategory = "In-Service";
    QPointer<Button> _inviteRelatedContactsBtn;
    Timer _addressOffer;
};

} // namespace qv
