#pragma once

#include "models/MileageRules.h"
#include "support/Response.h"

#include <optional>

namespace qv {

class QVSync;

/// What the user has entered for one expense. Whatever it leaves out stays as stored.
struct ExpenseChanges {
    /// Columns of `expenses`, with the `id` of a stored expense. The approval is not the user's to set.
    Value record = Value::record();
    /// Counts only when the expense, once saved, has a mileage category.
    std::optional<Trip> trip = {};
    /// Local ids of contacts.
    QList<LocalId> addedContacts = {};
    QList<LocalId> removedContacts = {};
    /// The event that a new expense was made from; ignored for a stored expense.
    LocalId event = 0;
};

struct SavedExpense {
    LocalId id = 0;
    /// Its event had been deleted meanwhile, so the expense was saved without the link.
    bool eventWasGone = false;
};

/// Saves and deletes expenses. Each operation is one edit: all of its rows are stored with their change-log
/// entries, or none is. The callbacks do not depend on this object's life.
class ExpenseEdits {
public:
    ExpenseEdits(QVSync& qvsync, const Profile& user);

    /// Writes the expense, its contact rows and its event's link to it, and leaves it one live mileage row or
    /// none, as its category asks.
    void save(ExpenseChanges changes, CallbackOf<SavedExpense> done) const;
    /// Unlinks the expense's event too. Its contact and mileage rows stay.
    void remove(LocalId id, Callback done) const;

private:
    QVSync& _qvsync;
    ServerId _user;
    QStringList _mileageTypes;
};

} // namespace qv
