#pragma once

#include "screens/QVView.h"

#include <array>

class QBoxLayout;

namespace qv {

class DashboardItemRenderer;
class RecentItems;

/// The dashboard: five options with their figures, and the recent items. Side by side in a wide window.
class SearchView : public QVView {
    Q_OBJECT
public:
    SearchView();

    /// Builds the content, unless that has been done.
    void setupUI();
    /// Reads the five figures again. One that cannot be read stays as it was.
    void updateDBCounts();
    void refreshPage() override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum Option { ReferralAlerts, Calendar, Accounts, Contacts, Expenses, OptionCount };

    QWidget* _buildOptions();
    void _optionTapped(Option option);
    CallbackOf<qint64> _showCount(Option option);
    void _arrange();

    QBoxLayout* _panels;
    std::array<DashboardItemRenderer*, OptionCount> _options{};
    RecentItems* _recentItems = nullptr;
};

} // namespace qv
