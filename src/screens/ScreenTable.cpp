/*
 * Maps screen ids and object names to the classes that show them, so that other code can open a
 * screen without including its header. One function covers the fixed screens, the other picks the
 * record screen for an object.
 */
#include "screens/ScreenTable.h"

#include "screens/QVBookmarksView.h"
#include "screens/QVRecentReferralsView.h"
#include "screens/QVSearchResultsView.h"
#include "screens/SearchView.h"
#include "screens/SettingsView.h"
#include "screens/lists/QVCalendarListView.h"
#include "screens/lists/QVExpensesListView.h"
#include "screens/lists/QVListView.h"
#include "screens/records/QVRecordViewAccounts.h"
#include "screens/records/QVRecordViewCalendar.h"
#include "screens/records/QVRecordViewContacts.h"
#include "screens/records/QVRecordViewExpenses.h"
#include "screens/records/QVRecordViewMileage.h"
#include "screens/records/QVRecordViewReferrals.h"
#include "screens/signin/LoginView.h"

#include <QHash>

namespace qv {

ViewClass viewClassOf(ScreenId screen)
{
    // Has no default case, so compilers that check switches over enums can point out an id without
    // a screen.
    switch (screen) {
    case ScreenId::Login: return viewClassOf<LoginView>();
    case ScreenId::Dashboard: return viewClassOf<SearchView>();
    case ScreenId::Calendar: return viewClassOf<CalendarView>();
    case ScreenId::Accounts: return viewClassOf<AccountsView>();
    case ScreenId::Contacts: return viewClassOf<ContactsView>();
    case ScreenId::Settings: return viewClassOf<SettingsView>();
    case ScreenId::Expenses: return viewClassOf<ExpensesView>();
    case ScreenId::ReferralAlerts: return viewClassOf<QVRecentReferralsView>();
    case ScreenId::SearchResults: return viewClassOf<QVSearchResultsView>();
    case ScreenId::Bookmarks: return viewClassOf<QVBookmarksView>();
    }
    // Reaching this is undefined behaviour, so callers must pass one of the enumerators above.
    Q_UNREACHABLE();
}

ViewClass getViewClassByObject(const QString& obj)
{
    // Built on the first call and kept for the rest of the run. The names are matched exactly,
    // including case.
    static const QHash<QString, ViewClass> recordScreens = {
        {"contact_accounts", viewClassOf<QVRecordViewAccounts>()},
        {"contacts", viewClassOf<QVRecordViewContacts>()},
        {"events", viewClassOf<QVRecordViewCalendar>()},
        {"expenses", viewClassOf<QVRecordViewExpenses>()},
        {"mileage", viewClassOf<QVRecordViewMileage>()},
        {"referrals", viewClassOf<QVRecordViewReferrals>()},
    };
    // An object without an entry, or an empty name, gets the general `QVRecordView`, so a lookup
    // does not fail; an object needs an entry only when it has a record screen of its own.
    return recordScreens.value(obj, viewClassOf<QVRecordView>());
}

} // namespace qv
