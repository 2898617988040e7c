/*
 * Writes an expense and the rows that hang on it within one edit. A save stores the expense first,
 * because the contact links and the mileage row need its id, then applies the contact changes, and
 * then reads the category back to decide what becomes of the mileage. A removal unlinks the events
 * that point at the expense before removing it. The edit functions carry copies of what they use,
 * so they never reach back into the `ExpenseEdits` object.
 */
#include "models/ExpenseEdits.h"

#include "calendar/EventReads.h"
#include "support/Profile.h"
#include "support/Values.h"
#include "sync/QVSync.h"

namespace qv {
namespace {

/// The live rows of `table` that point at the expense, oldest first.
QList<LocalId> rowsOf(Edit& edit, const char* table, LocalId expense, const Sql& condition = {})
{
    // A parameter cannot stand for a table, so the name goes in as an identifier. The extra
    // condition must come before ORDER BY, and so begins with its own AND.
    const Sql live("SELECT id FROM % WHERE status = 1 AND expenses_id = ?", {expense});
    return readIds(edit.tx(), live.with({Sql::name(table)}) + condition + " ORDER BY id");
}

SavedExpense insertExpense(Edit& edit, Value record, LocalId event, ServerId user)
{
    // The event is looked up inside the edit, so the answer fits the data being written. If event
    // 12 has no live row, the expense gets `events_id` 0 and `eventWasGone` is true; if the caller
    // gave 0, it stays false.
    const bool linked =
        edit.tx().row({"SELECT id FROM events WHERE status = 1 AND id = ?", {event}}).exists();
    record.set("users_id", user).set("approved", "N/A").set("events_id", linked ? event : 0);
    const LocalId id = edit.insert("expenses", record);
    // The link is kept on both sides, and the event's side has to wait for the new expense's id.
    if (linked)
        edit.update("events", event, Value::record({{"expenses_id", id}}));
    return {.id = id, .eventWasGone = event != 0 && !linked};
}

SavedExpense updateExpense(Edit& edit, Value record)
{
    // These two columns are taken out so that values carried in the form's record cannot overwrite
    // the stored approval or event link.
    return {.id = edit.save("expenses", record.remove("approved").remove("events_id"))};
}

void saveContacts(Edit& edit, LocalId expense, const ExpenseChanges& changes)
{
    const auto linksTo = [&](LocalId contact) {
        return rowsOf(edit, "trans_contacts", expense, {" AND contacts_id = ?", {contact}});
    };
    // Removals run before additions, so a contact named in both lists ends up linked. All live
    // links to a removed contact go, not just the first.
    for (const LocalId contact : changes.removedContacts) {
        for (const LocalId link : linksTo(contact))
            edit.remove("trans_contacts", link);
    }
    for (const LocalId contact : changes.addedContacts) {
        // A contact with a live link is skipped, which avoids a second row and keeps the stored
        // amount.
        if (linksTo(contact).isEmpty())
            edit.insert(
                "trans_contacts",
                Value::record({{"expenses_id", expense}, {"contacts_id", contact}, {"amount", "0.00"}}));
    }
}

void dropMileageRows(Edit& edit, const QList<LocalId>& rows, ServerId user)
{
    for (const LocalId row : rows)
        edit.update("expenses_mileage", row, Value::record({{"status", 0}, {"last_modified_by", user}}));
}

void saveTrip(Edit& edit, LocalId expense, const std::optional<Trip>& entered, ServerId user)
{
    QList<LocalId> rows = rowsOf(edit, "expenses_mileage", expense);
    // No entered trip means no change to stored mileage. Only an expense without a live row goes
    // on, and gets one with the defaults of `Trip`.
    if (!entered && !rows.isEmpty())
        return;
    const Trip trip = entered.value_or(Trip{});
    // The oldest row is reused and taken off the list, so that the rest is surplus. With rows 5, 8
    // and 11, an entered trip is written to 5, and 8 and 11 are dropped. Id 0 stands for a new
    // row.
    edit.save("expenses_mileage", Value::record({{"id", rows.isEmpty() ? 0 : rows.takeFirst()},
                                                 {"expenses_id", expense},
                                                 {"start", trip.start},
                                                 {"end", trip.end},
                                                 {"miles", trip.miles},
                                                 {"last_modified_by", user}}));
    dropMileageRows(edit, rows, user); // Two devices may each have added one.
}

} // namespace

ExpenseEdits::ExpenseEdits(QVSync& qvsync, const Profile& user)
    : _qvsync(qvsync), _user(user.id()), _mileageTypes(MileageRules::of(user).types)
{}

void ExpenseEdits::save(ExpenseChanges changes, CallbackOf<SavedExpense> done) const
{
    auto write = [changes = std::move(changes), user = _user, mileageTypes = _mileageTypes](Edit& edit) {
        const SavedExpense saved = isId(changes.record["id"])
                                       ? updateExpense(edit, changes.record)
                                       : insertExpense(edit, changes.record, changes.event, user);
        saveContacts(edit, saved.id, changes);

        // The stored category decides: a download may have changed it since the form was read.
        const Value category = edit.tx().scalar({"SELECT category FROM expenses WHERE id = ?", {saved.id}});
        if (mileageTypes.contains(category.text()))
            saveTrip(edit, saved.id, changes.trip, user);
        else
            dropMileageRows(edit, rowsOf(edit, "expenses_mileage", saved.id), user);
        return saved;
    };
    _qvsync.edit(std::move(write), std::move(done));
}

void ExpenseEdits::remove(LocalId id, Callback done) const
{
    auto write = [id](Edit& edit) {
        // The events are found by their own link to the expense, so several events pointing at it
        // are all cleared.
        for (const LocalId event : rowsOf(edit, "events", id))
            edit.update("events", event, Value::record({{"expenses_id", 0}}));
        edit.remove("expenses", id);
    };
    _qvsync.edit(write, std::move(done));
}

} // namespace qv
