/*
 * Lists events over a range that the user picks by span, by step buttons or by dates. Each later
 * change of the range ends in _changeRange(), which writes it to `data`, the controls and the
 * title through _setRange() and then asks for page 1. createChildren() calls _setRange() alone, as
 * QVListView::_open() makes the first request. The chosen span outlives the screen in the session,
 * while the range belongs to this screen's `data`.
 */
#include "screens/lists/QVCalendarListView.h"

#include "app/QVApp.h"
#include "models/RecordLabels.h"
#include "models/StandardModel.h"
#include "screens/lists/FilterRow.h"
#include "support/Days.h"
#include "support/Identity.h"
#include "support/Values.h"
#include "widgets/controls/DatePicker.h"
#include "widgets/controls/ISelectBox.h"
#include "widgets/controls/IconButton.h"
#include "widgets/controls/Label.h"

#include <QBoxLayout>

namespace qv {
namespace {

/// In the order of EventRange::Span.
Choices viewTypes()
{
    return {{"Daily"}, {"Weekly"}, {"Monthly"}, {"Custom", "range"}};
}

IconButton* stepButton(const QString& art, const QString& name)
{
    auto* button = new IconButton(art, name);
    button->setSide(metric::control);
    button->setFill(color::card, color::fill, color::outline);
    button->setCornerRadius(metric::controlRadius);
    return button;
}

/// The record whose events are listed; `caption` goes before its label.
struct Owner {
    QString caption;
    RecordRef record;
};

std::optional<Owner> ownerOf(const Value& data)
{
    // A contact goes before an account when the data names both.
    if (const LocalId contact = toId(data["contacts_id"]))
        return Owner{"Events by Contact: ", {"contacts", contact}};
    if (const LocalId account = toId(data["contact_accounts_id"]))
        return Owner{"Events by Account: ", {"contact_accounts", account}};
    return std::nullopt;
}

} // namespace

QVCalendarListView::QVCalendarListView() : QVListView("events", "Calendar")
{
    // QVListView::createChildren() reads this to decide on a list view selector, so it has to be
    // set before then.
    hasViews = false;
    // `viewType` refers to the session's own field, so the default is stored there and a span
    // chosen earlier is kept.
    if (QString& viewType = App.session().eventViewType; viewType.isEmpty())
        viewType = "Daily";
}

void QVCalendarListView::createChildren()
{
    QVListView::createChildren();
    // The base has already added the table. These rows go in above it, and the label, inserted
    // last at 0, ends up on top: label, view row, dates, table.
    contentArea()->insertWidget(0, _buildViewRow());
    _buildRangeRow();
    contentArea()->insertWidget(1, _dates);
    _addContextLabel();

    // The page is the model's, so another list of events may have left it anywhere.
    if (!data.has("start_date"))
        _model().input.page = 1;
    // Today is the user's: the device's clock may be set to another zone.
    _defaultStart = context.identity.profile.today();
    // Opened without dates, the list covers today alone.
    const QDate start = readDay(data["start_date"].text(), _defaultStart);
    const QDate end = data.has("end_date") ? readDay(data["end_date"].text(), _defaultStart) : start;
    _setRange({_chosenSpan(), start, end});
}

QWidget* QVCalendarListView::_buildViewRow()
{
    auto* row = new FilterRow("View: ");
    _viewType = row->add(SelectBoxFactory::newItem(0, "View By"));
    _viewType->setDataProvider(viewTypes());
    _viewType->setSelectedValue(App.session().eventViewType);
    connect(_viewType, &ISelectBox::change, this, &QVCalendarListView::_viewTypeChosen);

    connect(row->add(stepButton("page_back", "Earlier")), &IconButton::clicked, this,
            [this] { _changeRange(_range.previous()); });
    connect(row->add(stepButton("page_next", "Later")), &IconButton::clicked, this,
            [this] { _changeRange(_range.next()); });
    return row;
}

void QVCalendarListView::_buildRangeRow()
{
    _dates = new DateRangeRow({}, {});
    connect(_dates->start, &DatePicker::saved, this, &QVCalendarListView::_startSaved);
    connect(_dates->end, &DatePicker::saved, this, &QVCalendarListView::_endSaved);
}

void QVCalendarListView::_addContextLabel()
{
    const std::optional<Owner> owner = ownerOf(data);
    if (!owner)
        return;
    auto* label = new Label({}, Text::BodyStrong);
    contentArea()->insertWidget(0, label);
    // Guarded by the label, the one object it touches. On an error or an empty answer the text
    // stays blank.
    const auto fill = [label, caption = owner->caption](const ResponseOf<QStringList>& found) {
        if (!found.error && !found.data.value(0).isEmpty())
            label->setText(caption + found.data.value(0));
    };
    readRecordLabels(db, {owner->record}, guarded(label, fill));
}

EventRange::Span QVCalendarListView::_chosenSpan() const
{
    return EventRange::Span(_viewType->selectedIndex());
}

void QVCalendarListView::_viewTypeChosen()
{
    App.session().eventViewType = _viewType->selectedValue().text();
    // Starts again from `_defaultStart`, not from the range on show; Custom thus begins as that
    // single day.
    _changeRange(EventRange::around(_defaultStart, _chosenSpan()));
}

void QVCalendarListView::_startSaved()
{
    const QDate start = _dates->start->date();
    // A start beyond the end takes the end along: the 1st to the 10th with a new start on the 15th
    // becomes the 15th alone.
    _changeRange({_range.span, start, std::max(start, _range.end)});
}

void QVCalendarListView::_endSaved()
{
    _changeRange({_range.span, _range.start, _dates->end->date()});
}

void QVCalendarListView::_setRange(const EventRange& range)
{
    _range = range;
    data.set("start_date", pdate(dbDate, range.start)).set("end_date", pdate(dbDate, range.end));
    _dates->start->setValue(pdate(shownDay, range.start));
    _dates->end->setValue(pdate(shownDay, range.end));
    _dates->setVisible(range.span == EventRange::Span::Custom);
    setTitle(range.title());
}

void QVCalendarListView::_changeRange(const EventRange& range)
{
    // The request sends `data`, so the new dates must be in it first.
    _setRange(range);
    _showFirstPage();
}

} // namespace qv
