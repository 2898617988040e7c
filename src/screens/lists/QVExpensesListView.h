#pragma once

#include "screens/lists/QVListView.h"

namespace qv {

class DateRangeRow;
class ISelectBox;

/// The expenses of a month, of the year to date or of a range of dates. The choice is kept in `data`, as the
/// expenses model reads it: `viewType`, `cycle`, `start` and `end`.
class QVExpensesListView : public QVListView {
    Q_OBJECT
public:
    QVExpensesListView();

    void triggerGetList(LocalId listViewId = ListViewEvent::anyView) override;

protected:
    void createChildren() override;

private:
    QWidget* _buildViewRow();
    void _buildCycles();
    void _offerCycles(const QList<QDate>& months);
    void _setViewType();

    ISelectBox* _viewType = nullptr;
    ISelectBox* _cycle = nullptr;
    DateRangeRow* _dates = nullptr;
    bool _cyclesLoaded = false;
};

using ExpensesView = QVExpensesListView;

} // namespace qv
