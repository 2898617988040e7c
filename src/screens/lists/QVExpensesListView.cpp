/*
 * Lists expenses by month, year to date or date range. The controls are filled from `data` when
 * the screen is built; after that triggerGetList() copies them back into `data` before each
 * request, since that is what the base sends. The months arrive by callback, and until then
 * `_cyclesLoaded` keeps the cycle in `data` from being overwritten.
 */
#include "screens/lists/QVExpensesListView.h"

#include "models/ExpensesModel.h"
#include "models/MainDm.h"
#include "screens/lists/FilterRow.h"
#include "support/Days.h"
#include "support/Identity.h"
#include "widgets/controls/DatePicker.h"
#include "widgets/controls/ISelectBox.h"

#include <QBoxLayout>

namespace qv {
namespace {

constexpr auto byMonth = "cycle";
constexpr auto byRange = "range";
constexpr auto currentCycle = "current";

/// "Current" stands for this month, whether it has expenses or not.
Choices cyclesOf(const QList<QDate>& months, QDate today)
{
    Choices cycles{{"Current", currentCycle}};
    for (const QDate& month : months) {
        // This month is already there as "Current": in December 2026, the months December and
        // November give "Current" and November.
        if (month != firstOfMonth(today))
            cycles.append({pdate("F Y", month), pdate(shownDay, month)});
    }
    return cycles;
}

Value defaultFilters(QDate today)
{
    return Value::record({{"viewType", byMonth},
                          {"cycle", currentCycle},
                          {"start", pdate("n/01/Y", today)},
                          {"end", pdate("n/t/Y", today)}});
}

} // namespace

QVExpensesListView::QVExpensesListView() : QVListView("expenses", "EXPENSES")
{
    hasViews = false;
}

void QVExpensesListView::createChildren()
{
    QVListView::createChildren();
    // Gives the four filters a value before the controls below read them, so it has to precede
    // _buildViewRow().
    data = defaultFilters(context.identity.profile.today()).merge(data);
    _model().input.page = 1;

    contentArea()->insertWidget(0, _buildViewRow());
    _dates = new DateRangeRow(data["start"].text(), data["end"].text());
    for (const DatePicker* picker : {_dates->start, _dates->end})
        connect(picker, &DatePicker::saved, this, &QVExpensesListView::_showFirstPage);
    contentArea()->insertWidget(1, _dates);

    // Needs `_dates` as well as the two boxes, since it shows or hides the controls by view type.
    _setViewType();
    _buildCycles();
}

QWidget* QVExpensesListView::_buildViewRow()
{
    auto* row = new FilterRow("View by: ");
    _viewType = row->add(SelectBoxFactory::newItem(0, "View By"));
    _viewType->setDataProvider({{"Month", byMonth}, {"Year-to-date", "ytd"}, {"Date range", byRange}});
    _viewType->setSelectedValue(data["viewType"]);
    connect(_viewType, &ISelectBox::change, this, [this] {
        _setViewType();
        _showFirstPage();
    });

    _cycle = row->add(SelectBoxFactory::newItem(0, "View By Month"));
    // Until the months are read, "Current" is the only choice.
    _cycle->setDataProvider(cyclesOf({}, context.identity.profile.today()));
    connect(_cycle, &ISelectBox::change, this, &QVExpensesListView::_showFirstPage);
    return row;
}

void QVExpensesListView::_buildCycles()
{
    const auto offer = [this](const ResponseOf<QList<QDate>>& months) { _offerCycles(months.data); };
    dm.expensesModel().getExpenseMonths(guarded(this, offer));
}

void QVExpensesListView::_offerCycles(const QList<QDate>& months)
{
    _cycle->setDataProvider(cyclesOf(months, context.identity.profile.today()));
    // `data` still holds the cycle the screen was opened with, because triggerGetList() leaves it
    // alone until the flag below is set.
    _cycle->setSelectedValue(data["cycle"]);
    // Set before the comparison, so that a request made there takes the box's new choice into
    // `data`.
    _cyclesLoaded = true;
    // The month that was listed has lost its last expense: the rows must be those that the box names.
    if (_cycle->selectedValue() != data["cycle"])
        _showFirstPage();
}

void QVExpensesListView::_setViewType()
{
    const QString viewType = _viewType->selectedValue().text();
    _cycle->setVisible(viewType == byMonth);
    _dates->setVisible(viewType == byRange);
    // A phone has room for both boxes only when the first is no wider than its text.
    if (context.isPhone())
        _viewType->setTextWidth(_viewType->text());
}

void QVExpensesListView::triggerGetList(LocalId listViewId)
{
    data.set("viewType", _viewType->selectedValue());
    data.set("start", _dates->start->value()).set("end", _dates->end->value());
    // Before the months are in, the box offers nothing but "Current"; copying that would lose
    // another month given in `data`.
    if (_cyclesLoaded)
        data.set("cycle", _cycle->selectedValue());
    QVListView::triggerGetList(listViewId);
}

} // namespace qv
