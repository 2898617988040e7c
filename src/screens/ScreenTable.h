#pragma once

#include "widgets/navigation/Screen.h"

/// Where screens are found by name, so that those which lead to each other need not know each other's
/// classes.

namespace qv {

enum class ScreenId {
    Login,
    Dashboard,
    Calendar,
    Accounts,
    Contacts,
    Settings,
    Expenses,
    ReferralAlerts,
    SearchResults,
    Bookmarks,
};

ViewClass viewClassOf(ScreenId screen);

/// The record screen of an object.
ViewClass getViewClassByObject(const QString& obj);

} // namespace qv
