#pragma once

#include "widgets/forms/AttendeeRow.h"

class QVBoxLayout;

namespace qv {

class Button;
class FlowLayout;

/// The attendees of a record, one row each, beneath the buttons that add more.
class AttendeeList : public QWidget {
    Q_OBJECT

public:
    /// `types` are "contacts" and "users", in the order of their buttons. A list that is not editable has no
    /// buttons but "View".
    AttendeeList(const QStringList& types, bool editable);

    /// Appends rows for what came with the record.
    void load(const QList<Attendee>& attendees);
    /// Appends rows for the user, but none for an attendee that has one already.
    void add(const QList<Attendee>& attendees);
    /// Appends to the row of buttons of an editable list.
    void addButton(Button* button);

    /// In row order, empty rows included.
    QList<Attendee> attendees() const;
    bool contains(const QString& type, qint64 id) const;
    int count() const { return int(_rows.size()); }

signals:
    /// The user has changed the rows; `grew` when there are new ones at the end.
    void edited(bool grew);
    void contactRequested(qv::LocalId contact);

private:
    void _addButtonRow(const QStringList& types);
    AttendeeRow* _addRow(const Attendee& attendee);
    void _addOne(const QString& type);
    void _receiveAttendees(AttendeeRow* source, const Rows& items);
    void _removePicker(AttendeeRow* row);
    void _announceEdit(bool grew);

    AttendeeRow::Options _options;
    QVBoxLayout* _column;
    FlowLayout* _buttons = nullptr;
    QList<AttendeeRow*> _rows;
    /// The key of the next row; never given twice.
    int _attOff = 0;
};

} // namespace qv
