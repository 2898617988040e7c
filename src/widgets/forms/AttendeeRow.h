#pragma once

#include "support/Value.h"

#include <QWidget>

namespace qv {

class RelPicker;

/// A contact, by local id, or a user, by server id.
struct Attendee {
    /// "contacts" or "users".
    QString type;
    /// 0 in an empty row, and for a record that could not be fetched from the server.
    qint64 id = 0;
    /// Looked up when there is an id but no label.
    QString label = {};
    /// Whether it came out of the picker's search, rather than with the record.
    bool picked = false;
};

/// One attendee: a button that removes it, its picker, its type and, for a contact, "View".
class AttendeeRow : public QWidget {
    Q_OBJECT

public:
    struct Options {
        bool editable = true;
        bool showsType = false;
    };

    /// `key` tells the rows of a list apart; `title` heads the picker's search.
    AttendeeRow(const Attendee& attendee, int key, const QString& title, Options options);

    /// With the label that the row shows by now.
    Attendee attendee() const;
    RelPicker* picker() const { return _picker; }

signals:
    void removeTapped();
    void viewTapped();

private:
    QWidget* _newRemoveButton();
    QWidget* _newTypeLabel() const;
    QWidget* _newViewButton();

    Attendee _attendee;
    RelPicker* _picker;
};

} // namespace qv
