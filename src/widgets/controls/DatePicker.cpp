/*
 * Shows a date as text and lets the user change it on a spinner in a popup. The text on display
 * and `_dbvalue` are separate: `setValue` and `_save` set both, `setText` only the former. `date`
 * reads the display, `dbvalue` the stored text, so the two can differ after `setText`. Save closes
 * the popup first and stores the day in the callback.
 */
#include "widgets/controls/DatePicker.h"

#include "support/Days.h"
#include "support/Guard.h"
#include "support/Identity.h"
#include "widgets/Context.h"
#include "widgets/controls/DateSpinner.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/Picture.h"
#include "widgets/popups/PopupService.h"

#include <QHBoxLayout>

namespace qv {
namespace {

constexpr Dp tabletWidth{160};
constexpr Dp phonePadding{20};
constexpr auto widestDate = "99/99/9999";

} // namespace

DatePicker::DatePicker(const QString& name, const QString& value, FieldType type)
    : Tappable(name), _fieldObj(new ElidedLabel(value)), _dbvalue(value)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCornerRadius(metric::controlRadius);
    if (type == FieldType::Input)
        setFill(color::card, color::fill, color::outline);
    else
        theme::setStyleName(_fieldObj, "viewVal");

    auto* row = new QHBoxLayout(this);
    // Keeps the layout from setting a minimum size on the field, whose size comes from `sizeHint`.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->addWidget(_fieldObj, 1);
    if (injectContext().isPhone()) {
        row->setContentsMargins({});
        _fieldObj->setAlignment(Qt::AlignCenter);
    } else {
        row->setContentsMargins(margins(space::m, 0));
        row->addWidget(new Picture("icon_calendar"));
    }
    connect(this, &Tappable::clicked, this, &DatePicker::_open);
}

QString DatePicker::value() const
{
    return _fieldObj->text();
}

void DatePicker::setValue(const QString& value)
{
    setText(value);
    _dbvalue = value;
    // Both fields carry the text as given; it is brought into the database format only when
    // `dbvalue` is asked.
    emit changed({DatePickerEvent::CHANGE, value, value});
}

void DatePicker::setText(const QString& text)
{
    _fieldObj->setText(text);
}

QString DatePicker::dbvalue() const
{
    // Today is passed along as the day to read the text against.
    return _dbvalue.isEmpty() ? QString()
                              : pdate(dbDate, readDay(_dbvalue, injectContext().identity.profile.today()));
}

QDate DatePicker::date() const
{
    return readDay(value(), injectContext().identity.profile.today());
}

QSize DatePicker::sizeHint() const
{
    // Measured in the label's own font, so the field grows with the type size; the centred label
    // shares the padding between both sides.
    const int phoneWidth = _fieldObj->fontMetrics().horizontalAdvance(widestDate) + phonePadding;
    return {injectContext().isPhone() ? phoneWidth : tabletWidth, metric::control};
}

void DatePicker::_open()
{
    PopupService& popups = injectContext().popups;
    QVOverlayBox* box = popups.showEditor(accessibleName());
    const auto* spinner = box->addItem(new DateSpinner(date().startOfDay()));
    box->addButton("Save", Button::Look::Primary, guarded(this, [=, this, &popups] {
                       // The day is read into the capture before `hideOverlay` runs, so the
                       // callback does not need the spinner once the box has closed.
                       popups.hideOverlay(box, guarded(this, [this, day = spinner->date()] { _save(day); }));
                   }));
    box->addButton("Cancel", Button::Look::Secondary, [&popups, box] { popups.hideOverlay(box); });
}

void DatePicker::_save(QDate chosen)
{
    // Both texts come from the same day and are set before the signal, so a listener finds them in
    // step.
    setText(pdate(shownDay, chosen));
    _dbvalue = pdate(dbDate, chosen);
    emit saved({DatePickerEvent::SAVE, value(), _dbvalue});
}

} // namespace qv
