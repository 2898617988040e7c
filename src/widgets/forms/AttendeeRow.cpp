/*
 * Lays out one attendee as a picker with its buttons around it, and passes taps on as signals for
 * the owner to act on. The row keeps the attendee it was made with; only the label is read back
 * from the picker when attendee is called. The options decide whether there is a remove button and
 * a type label, and whether the picker takes input.
 */
#include "widgets/forms/AttendeeRow.h"

#include "database/Dbhandler.h"
#include "widgets/Context.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/IconButton.h"
#include "widgets/controls/Label.h"
#include "widgets/forms/RelPicker.h"

#include <QHBoxLayout>

namespace qv {
namespace {

constexpr Dp typeWidth{46};

// Key 3 gives a record with the id under "attendee-3" and the label under "attendee-3_value".
RelPicker* newPicker(const Attendee& attendee, int key, const QString& title)
{
    const QString field = "attendee-" + QString::number(key);
    const Value data = Value::record({{field, attendee.id}, {field + "_value", attendee.label}});
    return new RelPicker(attendee.type, field, title, data, RelPicker::FieldType::Input, true);
}

} // namespace

AttendeeRow::AttendeeRow(const Attendee& attendee, int key, const QString& title, Options options)
    : _attendee(attendee), _picker(newPicker(attendee, key, title))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(options.editable ? space::xs : space::m, space::xs, space::xs, space::xs);
    row->setSpacing(space::xs);
    if (options.editable)
        row->addWidget(_newRemoveButton());
    _picker->disable(!options.editable);
    // With its own width ignored, the picker takes the room the other widgets leave, and a long
    // name cannot widen the row.
    _picker->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->addWidget(_picker, 1);
    if (options.showsType)
        row->addWidget(_newTypeLabel());
    row->addWidget(_newViewButton());
}

// Type, id and the picked flag stay as they were given.
Attendee AttendeeRow::attendee() const
{
    Attendee shown = _attendee;
    shown.label = _picker->text();
    return shown;
}

QWidget* AttendeeRow::_newRemoveButton()
{
    auto* button = new IconButton("icon_close", "Remove", color::muted);
    button->setSide(metric::compactControl);
    theme::setStyleName(button, "xbtn");
    connect(button, &IconButton::clicked, this, &AttendeeRow::removeTapped);
    return button;
}

QWidget* AttendeeRow::_newTypeLabel() const
{
    const QString type = injectContext().db.models().getLabel(_attendee.type);
    auto* label = new ElidedLabel(type, Text::Caption, color::muted);
    // One width for all types, or the pickers of contacts and users would end at different places.
    label->setFixedWidth(typeWidth);
    return label;
}

/// Users have no screen to view. Their rows keep the button's room, so that all pickers line up.
QWidget* AttendeeRow::_newViewButton()
{
    auto* button = new TextButton("View");
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    // sizePolicy returned a copy, so the change counts only once it is set again.
    button->setSizePolicy(policy);
    if (_attendee.type != u"contacts")
        button->hide();
    connect(button, &Button::clicked, this, &AttendeeRow::viewTapped);
    return button;
}

} // namespace qv
