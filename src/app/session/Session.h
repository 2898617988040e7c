#pragma once

#include "support/Value.h"

#include <QHash>

namespace qv {

/// What the screens remember while one user is signed in. It starts afresh at every profile build and at
/// sign-out.
struct Session {
    /// Object name to the list view that the user chose last.
    QHash<QString, LocalId> listViewSelected;
    /// Object name to the user's default list view; 0 or missing when there is none.
    QHash<QString, LocalId> defaultListViews;
    /// The span that the calendar list showed last; empty before it has been shown.
    QString eventViewType;
    /// Object name to whether the user closed that group of the search results.
    QHash<QString, bool> searchGroupsClosed;
    /// Bookmark folder to whether it is open.
    QHash<LocalId, bool> bookmarksOpen;
    bool bookmarkButtonOpen = false;
    /// When the user was last told of uncommitted changes, in seconds since 1970.
    double lastNCAlert = 0;
};

} // namespace qv
