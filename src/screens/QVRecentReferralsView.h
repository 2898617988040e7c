#pragma once

#include "app/controllers/Asker.h"
#include "database/QueryResult.h"
#include "screens/QVView.h"

namespace qv {

/// The user's referrals of the last hours. Each tap on the group's header reads them again.
class QVRecentReferralsView : public QVView {
    Q_OBJECT
public:
    QVRecentReferralsView();

protected:
    void createChildren() override;
    void _determineBackButton() override;

private:
    int _windowHours() const;
    void _openTodaysReferrals();
    void _showReferrals(int hours, const ResponseOf<QueryResult>& referrals);
    QWidget* _makeTable(const Rows& referrals);

    QWidget* _tRefArea;
    Asker _asker;
};

} // namespace qv
