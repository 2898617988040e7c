/*
 * Shows, fills, checks and saves an expense. A new one that comes from an event first fetches that
 * event and merges it into `data`; only then are the groups built. In the details, a change of
 * category shows or hides the trip items, a change of an odometer reading recomputes the miles,
 * and a change of miles recomputes the amount. Saving collects the changed fields, the trip and
 * the contact differences into one `ExpenseChanges`, which `ExpenseEdits` stores.
 */
#include "screens/records/QVRecordViewExpenses.h"

#include "app/QVApp.h"
#include "calendar/QVEvents.h"
#include "models/CalendarModel.h"
#include "models/MainDm.h"
#include "support/Dates.h"
#include "support/Identity.h"
#include "support/Numbers.h"
#include "support/Values.h"
#include "sync/QVSync.h"
#include "widgets/forms/QVFormItemPlain.h"
#include "widgets/popups/PopupService.h"

namespace qv {
namespace {

constexpr char detailsGroup[] = "Details";
constexpr char contactsGroup[] = "Contacts";
constexpr char mileageTable[] = "expenses_mileage";

// These items exist only once the details group has been expanded; `_trip` and `_showTripItems`
// use them without a null check.
constexpr const char* tripFields[] = {"start", "end", "miles"};

/// A day of approval that cannot be read is `present`'s, the user's.
QString approvalText(const Value& expense, const QDateTime& present)
{
    const QString approved = expense["approved"].text();
    // Built once for both outcomes: a "No" puts "Not " in front and the reason behind, giving "Not
    // Approved by ... on ... Reason: ...". Values other than "Yes" and "No" are shown as they are.
    QString decision = "Approved by " + expense["approved_by_value"].text();
    if (const QString decided = expense["approved_on"].text(); !decided.isEmpty())
        decision += " on " + pdate("n/j/Y", readOnClock(decided, present));
    if (approved == u"No")
        return "Not " + decision + ". Reason: " + expense["reason_not_approved"].text();
    return approved == u"Yes" ? decision : approved;
}

// The result is merged into the new expense's `data`, so its keys are expense fields: the event's
// `notes` become the business purpose and its start date the date of the expense.
Value expenseOf(const Value& event)
{
    return Value::record({{"contacts", event["contacts"]},
                          {"numAttendees", event["contacts"].size()},
                          {"business_purpose", event["notes"]},
                          {"contact_accounts_id", event["contact_accounts_id"]},
                          {"contact_accounts_id_value", event["account"]},
                          {"date_of_expense", event["start_date"]}});
}

/// The ids that are keys of `contacts` and not of `others`.
QList<LocalId> idsMissingFrom(const Value& others, const Value& contacts)
{
    QList<LocalId> ids;
    for (const QString& id : contacts.keys()) {
        if (!others.has(id))
            ids.append(toId(id));
    }
    return ids;
}

} // namespace

QVRecordViewExpenses::QVRecordViewExpenses()
    : QVRecordViewAttendees({"contacts"}, contactsGroup), _rules(MileageRules::of(context.identity.profile))
{
    obj = "expenses";
}

bool QVRecordViewExpenses::isMileageExpense() const
{
    // The category item is missing until the details are built, hence the null check.
    const QVFormItem* category = _item("category");
    return category && mileageTypes().contains(category->value());
}

QStringList QVRecordViewExpenses::_getGroups() const
{
    return {detailsGroup, contactsGroup};
}

void QVRecordViewExpenses::_buildGroupAreas(const QStringList& names)
{
    // Building waits for the event, because items take their values from `data` when they are
    // created. The callback calls this method again, and `_eventLoaded` then sends it to the base
    // class.
    if (_recordId() == 0 && isId(data["events_id"]) && !_eventLoaded)
        _getEventDataForExpense([this, names] { _buildGroupAreas(names); });
    else
        QVRecordViewAttendees::_buildGroupAreas(names);
}

void QVRecordViewExpenses::_getEventDataForExpense(Action filled)
{
    const auto fill = [this, filled = std::move(filled)](const Response& event) {
        // After a failure the groups are not built, so `saveRecord` finds no loaded group and does
        // nothing.
        if (event.error) {
            context.popups.alert(event.msg);
            return;
        }
        data.merge(expenseOf(event.data));
        // Must be set before `filled` runs, or `_buildGroupAreas` would request the event again.
        _eventLoaded = true;
        filled();
    };
    dm.calendarModel().qvevents().get(toId(data["events_id"]), guarded(this, fill), {.attendees = true});
}

void QVRecordViewExpenses::_expandGroupArea(int groupNum)
{
    QVRecordViewAttendees::_expandGroupArea(groupNum);
    if (_groups[groupNum].name == detailsGroup)
        _expandDetails(groupNum);
}

// Runs after the base class has added the model's fields, so the category that decides whether the
// trip items show is already there.
void QVRecordViewExpenses::_expandDetails(int groupNum)
{
    const auto add = [this, groupNum](QVFormItem* item, const QString& label) {
        item->setLabel(label);
        _addItem(groupNum, item, !canEdit());
    };
    add(new QVFormItemExp(mileageTable, "start", data), "Beginning Mileage");
    add(new QVFormItemExp(mileageTable, "end", data), "Ending Mileage");
    add(new QVFormItemExpMiles(mileageTable, "miles", data), "Miles Traveled");
    _addFiller(groupNum);
    _showTripItems();
}

// The approval item gets a record of its own holding the finished sentence, so `data` keeps the
// raw `approved` value.
void QVRecordViewExpenses::_renderGroupField(int groupNum, const QString& field, bool disabled)
{
    if (field == u"amount")
        _addItem(groupNum, new QVFormItemExpAmount(obj, field, data), disabled);
    else if (field == u"approved")
        _addItem(
            groupNum,
            new QVFormItemPlain(
                obj, field,
                Value::record({{field, approvalText(data, userNow(context.identity.profile.timeZone()))}})),
            disabled);
    else
        QVRecordViewAttendees::_renderGroupField(groupNum, field, disabled);
}

void QVRecordViewExpenses::_showTripItems()
{
    for (const char* field : tripFields)
        _item(field)->setVisible(isMileageExpense());
}

void QVRecordViewExpenses::_fieldChanged(const ViewEvent& event)
{
    // The base class goes first, so that it has handled the change before other items are updated
    // from it.
    QVRecordViewAttendees::_fieldChanged(event);
    if (event.field == u"category")
        _categoryChanged();
    else if (event.field == u"start" || event.field == u"end")
        _calcMilesTraveled();
    else if (event.field == u"miles")
        _setAmountFromMiles();
}

void QVRecordViewExpenses::_categoryChanged()
{
    _showTripItems();
    if (!isMileageExpense())
        return;
    QVFormItem* purpose = _item("business_purpose");
    // Only an empty purpose gets the default; text from the user or from the event stays.
    if (purpose && purpose->value().isEmpty())
        purpose->setValue(_rules.defaultPurpose(_item("category")->value()));
    // An amount typed under another category must not pass for the one that the miles give.
    const QVFormItem* amount = _item("amount");
    // An amount nobody touched is left alone, as is any amount while there are no miles to compute
    // from.
    if (amount && amount->isTouched() && _trip().miles > 0)
        _setAmountFromMiles();
}

void QVRecordViewExpenses::_calcMilesTraveled()
{
    const Trip trip = _trip();
    // An end below the start gives 0 rather than a negative distance: 1000 to 1042.5 is 42.5
    // miles, and 1000 to 900 is 0.
    _item("miles")->setValue(number_format2(std::max(trip.end - trip.start, 0.0), 2));
    _setAmountFromMiles();
}

void QVRecordViewExpenses::_setAmountFromMiles()
{
    QVFormItem* amount = _item("amount");
    // Without a positive rate the amount remains whatever was entered.
    if (amount && mileageRate() > 0)
        amount->setValue(number_format(_rules.amountFor(_trip().miles), 2));
}

Trip QVRecordViewExpenses::_trip() const
{
    const auto number = [this](const char* field) { return _item(field)->dbvalue().number(); };
    return {.start = number("start"), .end = number("end"), .miles = number("miles")};
}

// The trip is checked before the base class assembles anything, so a problem is reported through
// `done` without touching `_formData`.
void QVRecordViewExpenses::_assembleFormData(Callback done)
{
    // Read afresh: whether odometer readings are required may have changed since the screen was opened.
    const QString problem =
        isMileageExpense() ? MileageRules::of(context.identity.profile).problemWith(_trip()) : QString();
    if (problem.isEmpty())
        QVRecordViewAttendees::_assembleFormData(std::move(done));
    else
        done(Responses::error(problem));
}

ExpenseChanges QVRecordViewExpenses::_changes() const
{
    // `_eventLoaded` becomes true only for a new expense filled from its event, so editing an
    // existing one passes 0 and leaves the link out.
    ExpenseChanges changes{.record = _changedData(), .event = _eventLoaded ? toId(data["events_id"]) : 0};
    const auto isEntered = [&changes](const char* field) { return changes.record.has(field); };
    // One entered field is enough to pass on all three, so the trip is handed over whole and not
    // in parts.
    if (std::ranges::any_of(tripFields, isEntered))
        changes.trip = _trip();

    // Only the user's own additions and removals count: there may be contacts that the form never showed.
    if (_formData["saveAttendees"].flag()) {
        // For a new expense nothing counts as shown before, so every chosen contact is an
        // addition, including those that came from the event.
        const Value shown = _recordId() ? data["contacts"] : Value();
        const Value& chosen = _formData["attendees"]["contacts"];
        // With contacts 4 and 7 shown and 7 and 9 chosen, 9 is added and 4 is removed.
        changes.addedContacts = idsMissingFrom(shown, chosen);
        changes.removedContacts = idsMissingFrom(chosen, shown);
    }
    return changes;
}

void QVRecordViewExpenses::_saveAction(Callback done)
{
    const auto finish = [this, done](const SavedExpense& saved) {
        // Remembered in the object because the response passed to `done` carries only the id,
        // while `_afterSave` still has to tell the user.
        _eventWasGone = saved.eventWasGone;
        App.setRecentItem(obj, saved.id);
        done(Responses::success(Value::record({{"id", saved.id}})));
    };
    ExpenseEdits(context.qvsync, context.identity.profile).save(_changes(), onSuccess(this, done, finish));
}

void QVRecordViewExpenses::_afterSave(const Response& result)
{
    if (result.error) {
        context.popups.alert(result.msg);
        return;
    }
    _popView();
    context.qvsync.startDataCommit();
    if (_eventWasGone)
        context.popups.alert("The expense was saved, but its event has been deleted.");
}

// Deletes through `ExpenseEdits` instead of the general edits, then rejoins the base class, which
// hides the loading screen and closes the view.
void QVRecordViewExpenses::_deleteAction(LocalId id)
{
    ExpenseEdits(context.qvsync, context.identity.profile)
        .remove(id, guarded(this, [this](const Response& result) { _afterDeleteAction(result); }));
}

} // namespace qv
