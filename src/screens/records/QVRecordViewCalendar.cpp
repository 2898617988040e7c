/*
 * Runs the form of a calendar event, whether stored, new or a duplicate. Opening the core group of
 * a fresh event sets its end and starts the offers that depend on its account; later changes
 * arrive in `_fieldChanged`, which keeps subject, times and offers in step. On a save,
 * `_assembleFormData` adds times in seconds and the days to what the base classes gathered, and
 * `_saveAction` hands the result to the event engine. `_isFreshEvent` and `_isDuplicate` decide
 * which of the rules apply.
 */
#include "screens/records/QVRecordViewCalendar.h"

#include "app/QVApp.h"
#include "calendar/QVEvents.h"
#include "models/CalendarModel.h"
#include "models/MainDm.h"
#include "screens/records/EventGroups.h"
#include "support/Dates.h"
#include "support/Guard.h"
#include "support/Identity.h"
#include "support/Values.h"
#include "sync/QVSync.h"
#include "widgets/controls/Button.h"
#include "widgets/forms/AttendeeList.h"
#include "widgets/forms/QVFormItemAddress.h"
#include "widgets/forms/QVFormItemNoLabel.h"
#include "widgets/navigation/QVViewNavigator.h"
#include "widgets/popups/PopupService.h"

namespace qv {
namespace {

constexpr auto addressOfferDelay = std::chrono::milliseconds(800);
constexpr char shownTime[] = "n/j/Y g:i A";

} // namespace

QVRecordViewCalendar::QVRecordViewCalendar()
    : QVRecordViewAttendees({"contacts", "users"}, eventGroups::attendees), _addressOffer(context.clock)
{
    obj = "events";
}

bool QVRecordViewCalendar::canEdit() const
{
    // An event without an id skips the test of its owner and is judged by the edit level alone.
    if (_recordId() && data["users_id"].integer() != context.identity.profile.id())
        return false;
    return QVRecordViewAttendees::canEdit();
}

bool QVRecordViewCalendar::_isDuplicate() const
{
    // A duplicate has no id of its own yet, only that of its original.
    return _recordId() == 0 && isId(data["duplicateId"]);
}

bool QVRecordViewCalendar::_isFreshEvent() const
{
    return _recordId() == 0 && !_isDuplicate();
}

void QVRecordViewCalendar::_buildInitialView()
{
    // With `_copied` set, a screen that is built again does not load the original a second time.
    if (_isDuplicate() && !data["_copied"].flag())
        _loadDuplicateSource();
    else
        QVRecordViewAttendees::_buildInitialView();
}

void QVRecordViewCalendar::_buildView()
{
    const Value length = context.identity.profile.userRegistry("events")["appLength"];
    // In seconds: 1800 gives half an hour, while a missing, zero or negative length gives an hour.
    // It must be set before the groups are built, because opening the core group of a fresh event
    // calls `setEndTime`.
    _eventLength = toId(length) > 0 ? int(toId(length)) : 3600;
    QVRecordViewAttendees::_buildView();
}

QStringList QVRecordViewCalendar::_getGroups() const
{
    QStringList names = {eventGroups::core, eventGroups::purpose, eventGroups::notes};
    // Earlier notes are listed only for the event's own user, and only when the event is stored.
    if (_recordId() && data["hasPreviousSteps"].flag()
        && data["users_id"].integer() == context.identity.profile.id())
        names.append(eventGroups::previousNotes);
    names << eventGroups::address << eventGroups::attendees;
    return names;
}

void QVRecordViewCalendar::_buildGroupAreas(const QStringList& names)
{
    _addDuplicateAndExpenseButtons();
    QVRecordViewAttendees::_buildGroupAreas(names);
    _toggleGroupDisplay(getGroupNumByName(eventGroups::purpose), false);
}

QString QVRecordViewCalendar::_groupOf(const FieldDefinition& definition) const
{
    // The two note fields are placed by name, before the group in their definition is looked at.
    if (definition.name == u"notes")
        return eventGroups::purpose;
    if (definition.name == u"next_action_step")
        return eventGroups::notes;
    // A field that the server put in the plain form's group, by name or by an empty one, stays out of sight
    // here. One that it left without a group is an event field like any other.
    if (definition.hasGroup && definition.group == u"Record Details")
        return definition.group;
    return eventGroups::core;
}

void QVRecordViewCalendar::_renderGroupField(int groupNum, const QString& field, bool disabled)
{
    if (field == u"notes" || field == u"next_action_step")
        _addItem(groupNum, new QVFormItemNoLabel(obj, field, data), disabled);
    else
        QVRecordViewAttendees::_renderGroupField(groupNum, field, disabled);
}

void QVRecordViewCalendar::_expandGroupArea(int groupNum)
{
    const QString& name = _groups[groupNum].name;
    if (name == eventGroups::previousNotes)
        _expandPreviousSteps(groupNum);
    else if (name == eventGroups::address)
        _expandAddress(groupNum);
    else
        QVRecordViewAttendees::_expandGroupArea(groupNum);
    // Must follow the expansion, since `setEndTime` works on the start and end items and does
    // nothing without them.
    if (name == eventGroups::core && _isFreshEvent())
        _afterCoreGroup();
}

void QVRecordViewCalendar::_expandAddress(int groupNum)
{
    _addItem(groupNum, new QVFormItemAddress(obj, "address", data), !canEdit());
}

void QVRecordViewCalendar::_afterCoreGroup()
{
    setEndTime();
    const LocalId account = toId(data["contact_accounts_id"]);
    if (!account)
        return;
    // Does nothing while the attendee group is closed. `_expandAttendees` asks again once it has
    // made the button.
    _getRelatedContactsCount();
    _addressOffer.startOnce(addressOfferDelay, [this, account] { _promptChooseAccountAddress(account); });
}

void QVRecordViewCalendar::_expandAttendees(int groupNum)
{
    QVRecordViewAttendees::_expandAttendees(groupNum);
    connect(_attendeeGroup, &AttendeeList::edited, this, [this](bool grew) {
        if (!grew) // A row has gone, or been replaced.
            _getRelatedContactsCount();
    });
    // For a reader the button stays null, and the methods that count and invite test for that.
    if (!canEdit())
        return;
    _inviteRelatedContactsBtn = new Button("Invite Related Contacts", Button::Look::Tinted);
    _inviteRelatedContactsBtn->setObjectName("inviteRelatedContacts");
    // Stays hidden until `_getRelatedContactsCount` has found somebody to invite.
    _inviteRelatedContactsBtn->hide();
    connect(_inviteRelatedContactsBtn, &Button::clicked, this, &QVRecordViewCalendar::_inviteRelatedContacts);
    _attendeeGroup->addButton(_inviteRelatedContactsBtn);
    if (_chosenAccount())
        _getRelatedContactsCount();
}

QList<Attendee> QVRecordViewCalendar::_initialAttendees() const
{
    QList<Attendee> attendees = QVRecordViewAttendees::_initialAttendees();
    const LocalId contact = toId(data["contacts_id"]);
    const bool listed = std::ranges::any_of(
        attendees, [contact](const Attendee& one) { return one.type == u"contacts" && one.id == contact; });
    // A new event may bring the contact it was opened for in `contacts_id`. It becomes a row
    // unless it is listed already; a stored event shows just its own attendees.
    if (_recordId() == 0 && contact && !listed)
        attendees.append({"contacts", contact});
    return attendees;
}

void QVRecordViewCalendar::_fieldChanged(const ViewEvent& event)
{
    QVRecordViewAttendees::_fieldChanged(event);
    if (event.field == u"category") {
        const QString category = _item("category")->dbvalue().text();
        QVFormItem* subject = _item("subject");
        // The subject follows the type only while it still equals the previous one. With
        // "In-Service" in both, choosing "Lunch" changes both; a subject typed as "Demo" is kept.
        if (_isFreshEvent() && subject && subject->value() == _lastCategory)
            subject->setValue(category);
        // Remembered even when the subject was left alone, so the next comparison is with the type
        // last chosen.
        _lastCategory = category;
    } else if (event.field == u"start") {
        setEndTime();
    } else if (event.field == u"end") {
        validateEventRange();
    } else if (event.field == u"contact_accounts_id") {
        if (_inviteRelatedContactsBtn) {
            // Hidden first, because the count brings the button back only when the new account has
            // contacts to offer.
            _inviteRelatedContactsBtn->hide();
            _getRelatedContactsCount();
        }
        if (const LocalId account = _chosenAccount())
            _promptChooseAccountAddress(account);
    }
}

void QVRecordViewCalendar::setEndTime()
{
    QVFormItem* start = _item("start");
    QVFormItem* end = _item("end");
    // An empty start has to be ruled out here, as `_timeOf` would read it as the present and give
    // the event an end nobody asked for.
    if (start && end && !start->value().isEmpty()) {
        // The length is of time that passes: an end in the hour that the user's clock skips as daylight time
        // begins is shown as that clock reads it.
        const QDateTime later = toDateTime(_timeOf(start) + _eventLength);
        // A start at 9:00 AM with a length of 3600 gives 10:00 AM.
        end->setValue(pdate(shownTime, asShownOnClock(later, context.identity.profile.timeZone())));
    }
}

void QVRecordViewCalendar::validateEventRange()
{
    QVFormItem* start = _item("start");
    const QVFormItem* end = _item("end");
    // With a start at 3:00 PM, an end moved to 2:00 PM sets the start to 2:00 PM as well. Equal
    // times are accepted.
    if (start && end && _timeOf(end) < _timeOf(start))
        start->setValue(end->value());
}

double QVRecordViewCalendar::_readTime(const QString& text) const
{
    return readOnClock(text, userNow(context.identity.profile.timeZone()));
}

double QVRecordViewCalendar::_timeOf(const QVFormItem* item) const
{
    return _readTime(item->dbvalue().text());
}

void QVRecordViewCalendar::_assembleFormData(Callback done)
{
    QVRecordViewAttendees::_assembleFormData(onSuccess(this, done, [this, done] {
        // Both times are read before an all-day event has its texts replaced below.
        const double start = _readTime(_formData["start"].text());
        const double end = _readTime(_formData["end"].text());
        const QString startDay = pdate(dbDate, start);
        const QString endDay = pdate(dbDate, end);
        _formData.set("sttstart", start).set("sttend", end).set("startDay", startDay).set("endDay", endDay);
        if (_isDuplicate()) {
            // Any text returned here ends the assembly with an error, so the duplicate is not
            // stored.
            if (const QString problem = _duplicateProblem(); !problem.isEmpty())
                return done(Responses::error(problem));
        }
        _formData.set("update_series", 0)
            .set("events_series_id", toId(data["events_series_id"]))
            .set("seriesConfig", Value::record());
        // Only the texts are widened to whole days. For an event from nine to ten they run from
        // 00:00:00 to 23:59:59, while `sttstart` and `sttend` still hold nine and ten.
        if (_formData["all_day"] == "Yes")
            _formData.set("start", startDay + " 00:00:00").set("end", endDay + " 23:59:59");
        done(Responses::success());
    }));
}

void QVRecordViewCalendar::_saveAction(Callback done)
{
    dm.calendarModel().qvevents().save(_changedData(), guarded(this, done),
                                       _formData["saveAttendees"].flag());
}

void QVRecordViewCalendar::_afterSave(const Response& result)
{
    if (result.error) {
        // The screen stays open, so the user's entries are still there for another try.
        context.popups.alert(result.msg);
        return;
    }
    // Looked up before `_popView`, which may take this screen away from its parents. The pointer
    // turns null if the navigator itself is destroyed.
    QPointer<QVViewNavigator> navigator;
    for (QWidget* parent = parentWidget(); parent && !navigator; parent = parent->parentWidget())
        navigator = qobject_cast<QVViewNavigator*>(parent);
    // Read while the screen still stands, for the same reason.
    const bool duplicate = _isDuplicate();
    _popView();
    // The original's screen lies beneath a duplicate, and has nothing more to show.
    if (duplicate && navigator)
        navigator->popView();
    if (!App.isOffline())
        context.qvsync.startDataCommit();
}

void QVRecordViewCalendar::_deleteAction(LocalId id)
{
    dm.calendarModel().qvevents().deleteEvent(
        id, guarded(this, [this](const Response& result) { _afterDeleteAction(result); }));
}

} // namespace qv
