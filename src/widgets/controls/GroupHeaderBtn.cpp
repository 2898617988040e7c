/*
 * Shows a section's title with an icon for its open state, and keeps what is drawn in step with
 * what a screen reader is told.
 */
#include "widgets/controls/GroupHeaderBtn.h"

#include "widgets/controls/Label.h"
#include "widgets/controls/Picture.h"

#include <QHBoxLayout>

namespace qv {

GroupHeaderBtn::GroupHeaderBtn(const QString& label, int groupNum, bool startOpen)
    : groupNum(groupNum), _icon(new Picture("icon_plus")), _title(new Label({}, Text::BodyStrong))
{
    setFill(color::hairline, color::fillPressed);
    setCornerRadius(metric::controlRadius);
    setMinimumHeight(metric::control);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margins(space::m, space::s));
    row->setSpacing(space::s);
    row->addWidget(_icon);
    row->addWidget(_title, 1);
    // The setters need _title and _icon, and fill in the accessible texts too.
    setLabel(label);
    setOpen(startOpen);
}

QString GroupHeaderBtn::label() const
{
    return _title->text();
}

void GroupHeaderBtn::setLabel(const QString& label)
{
    _title->setText(label);
    setAccessibleName(label);
}

// Changes the look and the stored state alone; showing or hiding the section is left to the
// caller.
void GroupHeaderBtn::setOpen(bool open)
{
    _open = open;
    _icon->setArt(open ? "icon_minus" : "icon_plus");
    setAccessibleDescription(open ? "Expanded" : "Collapsed");
}

} // namespace qv
