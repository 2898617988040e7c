/*
 * Handles duplicating an event, opening or creating its expense, and listing the notes of earlier
 * steps. Duplicating takes two screens: the first asks what to copy and opens a new event whose
 * `data` carries `duplicateId`, the original times and the three choices. The second loads the
 * original through `_loadDuplicateSource`, merges it into `data` and then builds its form. At
 * saving, `_duplicateProblem` compares the entered times with the original ones that travelled
 * along.
 */
#include "screens/records/QVRecordViewCalendar.h"

#include "app/controllers/Controllers.h"
#include "models/CalendarModel.h"
#include "models/MainDm.h"
#include "support/Dates.h"
#include "support/Guard.h"
#include "support/Identity.h"
#include "support/Values.h"
#include "widgets/controls/Label.h"
#include "widgets/forms/FormGroupArea.h"
#include "widgets/popups/PopupService.h"
#include "widgets/popups/QVAlertBox.h"
#include "widgets/style/Theme.h"
#include "widgets/tables/QVTable.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace qv {
namespace {

/// What a duplicate never takes from its original.
constexpr const char* neverCopied[] = {"id",
                                       "complete",
                                       "complete_date",
                                       "expenses_id",
                                       "hasPreviousSteps",
                                       "events_series_id",
                                       "next_action_step"};
// Excluded from the copy only when `dupAttendees` is false; `numAttendees` is then reset as well.
constexpr const char* attendeeKeys[] = {"contacts", "users"};
/// What "Event details" stands for.
constexpr const char* detailKeys[] = {"subject",
                                      "location",
                                      "importance",
                                      "category",
                                      "notes",
                                      "contact_accounts_id",
                                      "contact_accounts_id_value",
                                      "show_time_as",
                                      "recurrence",
                                      "start_date",
                                      "end_date",
                                      "reminder",
                                      "reminder_date"};

// The order is fixed: `_askDuplicate` reads the boxes by position, 0 for details, 1 for attendees
// and 2 for notes.
constexpr const char* duplicateChoices[] = {"Event details (subject, purpose, etc.)", "Attendees",
                                            "Historical Call/Visit Notes on Local Device"};
constexpr char duplicateTimes[] =
    "Since you are duplicating an event, you must enter a different start and end time.";

/// A check box with a label that wraps, and a tap anywhere on the row toggles it.
class ChoiceRow : public QWidget {
public:
    explicit ChoiceRow(const QString& text) : box(new QCheckBox)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, space::m, 0, 0);
        row->setSpacing(space::s);
        box->setChecked(true);
        box->setAccessibleName(text);
        auto* label = new Label(text);
        label->setWordWrap(true);
        row->addWidget(box, 0, Qt::AlignTop);
        row->addWidget(label, 1);
    }

    QCheckBox* const box;

protected:
    // Only a release inside the row counts, so sliding off before letting go leaves the box as it
    // was.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()))
            box->toggle();
    }
};

} // namespace

// Both actions refer to the event by its id, so a record that is not saved yet gets neither
// button, nor does a user who may not edit. Each goes through `_confirmLeave` first, because it
// opens another screen over unsaved changes.
void QVRecordViewCalendar::_addDuplicateAndExpenseButtons()
{
    if (!_recordId() || !canEdit())
        return;
    _addBarButton("Duplicate", [this] { _confirmLeave([this] { _askDuplicate(); }); });
    _addBarButton(isId(data["expenses_id"]) ? "Related Expense" : "Create Expense",
                  [this] { _confirmLeave([this] { _openExpense(); }); });
}

void QVRecordViewCalendar::_askDuplicate()
{
    // Shared with the answer handler, because the list is filled only after the alert is open. The
    // pointers are guarded, since the alert's widgets may be gone by the time the answer is
    // handled.
    const auto checks = std::make_shared<QList<QPointer<QCheckBox>>>();
    const auto answered = [this, checks](bool yes) {
        // Fewer than three boxes means that the rows were not all added, so the positions below
        // could not be read.
        if (!yes || checks->size() != 3)
            return;
        // A box that no longer exists counts as ticked, which is also the state in which each box
        // starts.
        const auto ticked = [&](int i) { return !checks->at(i) || checks->at(i)->isChecked(); };
        context.controllers.dispatchRecordView("events", 0,
                                               Value::record({{"duplicateId", _recordId()},
                                                              {"dupStart", data["sttstart"]},
                                                              {"dupEnd", data["sttend"]},
                                                              {"dupDetails", ticked(0)},
                                                              {"dupAttendees", ticked(1)},
                                                              {"dupNAS", ticked(2)}}));
    };
    context.popups.confirm({}, "Duplicate", guarded(this, answered), "OK", "Cancel");
    // The rows go into the alert that `confirm` has just opened, so this must come after that
    // call.
    QVBoxLayout* column = context.popups.activeAlert()->vgroup();
    for (const char* choice : duplicateChoices) {
        auto* row = new ChoiceRow(choice);
        column->addWidget(row);
        checks->append(row->box);
    }
}

// Without its original the new event has nothing to show, so a failed load closes the screen once
// the alert is dismissed. On success `data` is complete and `_copied` is set before `_buildView`
// runs, as the form items are created from `data`.
void QVRecordViewCalendar::_loadDuplicateSource()
{
    dm.calendarModel().getRecord(toId(data["duplicateId"]), guarded(this, [this](const Response& source) {
                                     if (source.error) {
                                         context.popups.alert(source.msg, "Error",
                                                              guarded(this, [this] { _popView(); }));
                                         return;
                                     }
                                     _copyFromSource(source.data);
                                     data.set("_copied", true);
                                     _buildView();
                                 }));
}

/// Left out is emptied rather than left at the defaults of a new event, so that the user sees what must be
/// filled in.
void QVRecordViewCalendar::_copyFromSource(const Value& source)
{
    // For example, with attendees unticked and details ticked, `contacts` and `users` join the
    // fixed keys, while `subject` and `location` are still copied.
    QStringList excluded(std::begin(neverCopied), std::end(neverCopied));
    if (data["dupAttendees"] == false)
        excluded.append(QStringList(std::begin(attendeeKeys), std::end(attendeeKeys)));
    if (data["dupDetails"] == false)
        excluded.append(QStringList(std::begin(detailKeys), std::end(detailKeys)));

    // Keys that the original lacks keep the value they already have in `data`.
    for (const auto& [key, value] : source.members()) {
        if (!excluded.contains(key))
            data.set(key, value);
    }
    // Only keys already present are emptied, and none is added. A list or record becomes an empty
    // list and anything else an empty text, so code that expects a collection still finds one.
    for (const QString& key : std::as_const(excluded)) {
        if (data.has(key))
            data.set(key, data[key].isRecord() || data[key].isList() ? Value::list() : Value(""));
    }
    if (data["dupAttendees"] == false)
        data.set("numAttendees", 0);
    // Taken over whatever was ticked, unlike `start_date` and `end_date`, which belong to the
    // details.
    data.set("start", source["start"]).set("end", source["end"]);
}

// Besides checking, this writes the duplicate's markers into `_formData`, so it has to run after
// the form data is assembled. One unchanged time is enough for a refusal: with an original from
// 1000 to 4600, a copy from 2000 to 4600 is turned down because the end is the same. An empty
// result means no problem.
QString QVRecordViewCalendar::_duplicateProblem()
{
    _formData.set("duplicateId", toId(data["duplicateId"]))
        .set("isDup", true)
        .set("dupNAS", data["dupNAS"].flag());
    const bool sameStart = _formData["sttstart"].number() == data["dupStart"].number();
    const bool sameEnd = _formData["sttend"].number() == data["dupEnd"].number();
    return sameStart || sameEnd ? duplicateTimes : QString();
}

// Without a linked expense a new one is opened with this event's id as preset, from which the
// expense screen fills itself.
void QVRecordViewCalendar::_openExpense()
{
    if (const LocalId expense = toId(data["expenses_id"]))
        context.controllers.dispatchRecordView("expenses", expense);
    else
        context.controllers.dispatchRecordView("expenses", 0, Value::record({{"events_id", _recordId()}}));
}

void QVRecordViewCalendar::_expandPreviousSteps(int groupNum)
{
    FormGroupArea* area = _groups[groupNum].area;
    const TimeZone zone = context.identity.profile.timeZone();
    const auto shown = [this, area, groupNum, zone](const ResponseOf<Rows>& steps) {
        if (steps.error) {
            area->add(new Label(steps.msg));
            return;
        }
        // A copy, as the dates are replaced by display text before the table gets the rows.
        Rows rows = steps.data;
        for (Value& row : rows) {
            const double date = convertDateToSeconds(row["date"].text(), Shift::FromServer, zone);
            // An all-day step has no meaningful time, so only its day is shown, followed by "(all
            // day)".
            row.set("date", row["all_day"] == "Yes" ? pdate("m/d/Y", date) + " (all day)"
                                                    : pdate("m/d/Y g:i A", date));
        }
        auto* table = area->add(new QVTable(QVTable::Columns::ShareWidth));
        table->setObjectName("previousNotes");
        table->setOpt({.headers = {"date", "category", "next_action_step"},
                       .labels = {{"date", "Date"},
                                  {"category", "Event Type"},
                                  {"next_action_step", "Call/Visit Notes"}}});
        // Rows that wrap are only as tall as they will be once the table has its width.
        connect(table, &QVTable::heightChanged, this, [this, groupNum] { _checkScrollToGroup(groupNum); });
        // Filled last, so that height changes caused by the rows reach the connection above.
        table->setDataProvider(rows);
    };
    dm.calendarModel().getPreviousSteps(data, guarded(this, shown));
}

} // namespace qv
