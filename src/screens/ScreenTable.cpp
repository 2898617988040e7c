#include "screens/ScreenTable.h"

#include "screens/QVView.h"
#include "screens/lists/QVListView.h"

#include <QHash>

namespace qv {

ViewClass viewClassOf(ScreenId screen)
{
    switch (screen) {
    case ScreenId::Login: return viewClassOf<QVView>(ScreenKind::Login);
    case ScreenId::Dashboard: return viewClassOf<QVView>(ScreenKind::Dashboard);
    case ScreenId::Calendar: return viewClassOf<QVView>(ScreenKind::List);
    case ScreenId::Accounts: return viewClassOf<AccountsView>();
    case ScreenId::Contacts: return viewClassOf<ContactsView>();
    case ScreenId::Settings: return viewClassOf<QVView>(ScreenKind::Settings);
    case ScreenId::Expenses: return viewClassOf<QVView>(ScreenKind::List);
    case ScreenId::ReferralAlerts: return viewClassOf<QVView>(ScreenKind::Referrals);
    case ScreenId::SearchResults: return viewClassOf<QVView>(ScreenKind::SearchResults);
    case ScreenId::Bookmarks: return viewClassOf<QVView>(ScreenKind::Bookmarks);
    }
    Q_UNREACHABLE();
}

ViewClass getViewClassByObject(const QString& obj)
{
    static const QHash<QString, ViewClass> recordScreens = {};
    return recordScreens.value(obj, viewClassOf<QVView>(ScreenKind::Record));
}

} // namespace qv
