#pragma once

#include "screens/lists/EventRange.h"
#include "screens/lists/QVListView.h"

namespace qv {

class DateRangeRow;
class ISelectBox;

/// The events of a day, a week, a month or a chosen range, which the title names. The range is kept in `data`
/// as `start_date` and `end_date`, and its span in the session. With `contacts_id` or `contact_accounts_id`
/// in its data it lists only that record's events.
class QVCalendarListView : public QVListView {
    Q_OBJECT
public:
    QVCalendarListView();

protected:
    void createChildren() override;

private:
    QWidget* _buildViewRow();
    void _buildRangeRow();
    void _addContextLabel();
    EventRange::Span _chosenSpan() const;
    void _viewTypeChosen();
    void _startSaved();
    void _endSaved();
    /// Brings the data, the controls and the title in line with `range`.
    void _setRange(const EventRange& range);
    void _changeRange(const EventRange& range);

    ISelectBox* _viewType = nullptr;
    DateRangeRow* _dates = nullptr;
    EventRange _range;
    /// The day on which the screen was built, and to which a change of the span returns.
    QDate _defaultStart;
};

using CalendarView = QVCalendarListView;

} // namespace qv
