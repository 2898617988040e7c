/*
 * Keeps a column of attendee rows and turns taps into edits of it. Rows that came with the record
 * enter through load, which emits nothing; an add button, a pick or a removal ends in the edited
 * signal. A pick removes the row it came from and goes through add, which skips whoever is listed
 * already. _rows holds the rows in order and is what the queries read.
 */
#include "widgets/forms/AttendeeList.h"

#include "support/Values.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/FlowLayout.h"
#include "widgets/forms/RelPicker.h"

#include <QVBoxLayout>

namespace qv {
namespace {

QString addText(const QString& type)
{
    return type == u"users" ? "Add User" : "Add Contact";
}

} // namespace

// Rows name their type only when the list offers more than one.
AttendeeList::AttendeeList(const QStringList& types, bool editable)
    : _options{.editable = editable, .showsType = types.size() > 1}, _column(new QVBoxLayout(this))
{
    _column->setContentsMargins(margins(0, space::xs));
    _column->setSpacing(0);
    if (editable)
        _addButtonRow(types);
}

void AttendeeList::load(const QList<Attendee>& attendees)
{
    for (const Attendee& attendee : attendees)
        _addRow(attendee);
}

void AttendeeList::add(const QList<Attendee>& attendees)
{
    const int before = count();
    for (const Attendee& attendee : attendees) {
        // Asked again for each attendee, so a duplicate within the given list is dropped as well.
        if (!contains(attendee.type, attendee.id))
            _addRow(attendee);
    }
    // Going from 2 rows to 4 announces true. When all were known it announces false, because a
    // pick has still removed its source row.
    _announceEdit(count() > before);
}

// Needs an editable list, since _buttons stays null in any other.
void AttendeeList::addButton(Button* button)
{
    button->setCompact();
    _buttons->addWidget(button);
}

QList<Attendee> AttendeeList::attendees() const
{
    QList<Attendee> all;
    for (const AttendeeRow* row : _rows)
        all.append(row->attendee());
    return all;
}

// Compares with what the pickers hold now. An id of 0 matches nothing, so several empty rows can
// stand side by side.
bool AttendeeList::contains(const QString& type, qint64 id) const
{
    return id != 0 && std::ranges::any_of(_rows, [&](const AttendeeRow* row) {
               return row->picker()->dbvalue() == id && row->picker()->obj() == type;
           });
}

void AttendeeList::_addButtonRow(const QStringList& types)
{
    auto* bar = new QWidget;
    _buttons = new FlowLayout(bar, FlowLayout::Fill::Justified);
    _buttons->setContentsMargins(space::s, space::xs, space::s, space::xs);
    _column->addWidget(bar);
    for (const QString& type : types) {
        auto* button = new Button(addText(type), Button::Look::Tinted);
        button->setObjectName(type);
        connect(button, &Button::clicked, this, [this, type] { _addOne(type); });
        addButton(button);
    }
}

AttendeeRow* AttendeeList::_addRow(const Attendee& attendee)
{
    // The key becomes part of the picker's field name, so it is not reused after a removal.
    auto* row = new AttendeeRow(attendee, _attOff++, addText(attendee.type), _options);
    connect(row->picker(), &RelPicker::saved, this,
            [this, row](const ACEvent& pick) { _receiveAttendees(row, pick.selectedItem["items"].items()); });
    connect(row, &AttendeeRow::removeTapped, this, [this, row] {
        _removePicker(row);
        _announceEdit(false);
    });
    connect(row, &AttendeeRow::viewTapped, this, [this, contact = attendee.id] {
        if (contact != 0)
            emit contactRequested(contact);
    });
    _column->addWidget(row);
    _rows.append(row);
    row->show(); // At once, so that whoever scrolls to the list measures this row too.
    return row;
}

void AttendeeList::_addOne(const QString& type)
{
    _addRow({type})->picker()->open();
    _announceEdit(true);
}

/// What was picked takes the place of the row whose picker was tapped.
void AttendeeList::_receiveAttendees(AttendeeRow* source, const Rows& items)
{
    QList<Attendee> picked;
    for (const Value& item : items)
        picked.append({source->attendee().type, toId(item["value"]), item["label"].text(), true});
    // The old row must go first. If contact 7 were picked again in its own row, add would find 7
    // still listed, skip it, and the removal would then lose it.
    _removePicker(source);
    add(picked);
}

void AttendeeList::_removePicker(AttendeeRow* row)
{
    // Taken out of _rows first, the row no longer counts in attendees or contains. Deletion waits
    // for the event loop because the call comes from a signal of the row or its picker, which is
    // still running.
    _rows.removeOne(row);
    row->hide();
    row->deleteLater();
}

void AttendeeList::_announceEdit(bool grew)
{
    emit edited(grew);
}

} // namespace qv
