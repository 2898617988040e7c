#pragma once

#include "models/ListRequest.h"
#include "models/SavedView.h"

/// Reads of the saved list views, for database jobs. A view is the user's own or shared with the whole
/// account.

namespace qv {

class Transaction;

/// The views that the user may choose from, by name.
QList<ListViewEntry> readListViews(Transaction& tx, const QString& obj, ServerId user);

/// The view that is set as the default, the user's own setting before the account's; 0 when there is none.
LocalId readDefaultView(Transaction& tx, const QString& obj, ServerId user);
/// The default view, else the first of those marked `is_default`, else any the user has; 0 when there is
/// none.
LocalId chooseView(Transaction& tx, const QString& obj, ServerId user);

/// The object's view with this id, or its first for `ListViewEvent::anyView`; none when there is no such
/// view. Fails the transaction when its configuration is not JSON.
std::optional<SavedView> readView(Transaction& tx, const QString& obj, LocalId id);

} // namespace qv
