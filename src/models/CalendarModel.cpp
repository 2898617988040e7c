/*
 * Lists, opens and prepares calendar events for the screens, leaving the reading of events to the
 * event engine and adding what the screens show. A list request becomes a filter, and its rows
 * come back with a readable time. A single record is first put into display form, then a second
 * query finds out whether it has earlier notes. A duplicate goes through that same path before it
 * is laid over the defaults of a new event.
 */
#include "models/CalendarModel.h"

#include "calendar/QVEvents.h"
#include "database/Dbhandler.h"
#include "support/Days.h"
#include "support/Profile.h"
#include "support/Values.h"

namespace qv {
namespace {

constexpr int defaultLengthSeconds = 3600;

// These are taken out of a duplicate because they tie it to the original: its identity, its
// completion and its series. Whatever stays is copied.
constexpr const char* notDuplicated[] = {
    "id", "isNew", "complete", "complete_date", "expenses_id", "hasPreviousSteps", "events_series_id"};

/// An empty start or end of the range is the user's today.
EventFilter eventFilter(const ListRequest& request, Paging input, QDate today)
{
    const Value& viewData = request.viewData;
    EventFilter filter{.search = request.config.search, .rpp = input.rpp, .page = input.page};
    // The contact wins when the screen gives both; the account is read only without one.
    if (viewData.has("contacts_id"))
        filter.contacts_id = toId(viewData["contacts_id"]);
    else
        filter.contact_accounts_id = toId(viewData["contact_accounts_id"]);
    // The end counts only together with a start. Without a start date the filter's window stays as
    // it was built.
    if (viewData.has("start_date")) {
        filter.start = pdate(dbDate, readDay(viewData["start_date"].text(), today));
        filter.end = pdate(dbDate, readDay(viewData["end_date"].text(), today));
    }
    return filter;
}

Value asShown(Value event)
{
    // Replaces the texts of "start" and "end" with ones made from the numeric "sttstart" and
    // "sttend".
    for (const QString time : {"start", "end"})
        event.set(time, pdate("n/j/Y g:i A", event["stt" + time].number()));
    // The type is shown as the recurrence only for an event that belongs to a series.
    event.set("recurrence", empty(event["events_series_id"]) ? Value("None") : event["type"]);
    return event;
}

} // namespace

CalendarModel::CalendarModel(Dbhandler& db, Identity& identity, QVEvents& qvevents)
    : StandardModel("events", db, identity), _qvevents(qvevents)
{
    _hasViews = false;
    _opt = {.headers = {"_cb", "_nas", "when", "account", "subject", "location", "address_1", "phone"},
            .labels = {{"_cb", " "}, {"_nas", " "}, {"category", "Event Type"}, {"address_1", "Address"}},
            .renderers = {{"_cb", CellKind::EventComplete},
                          {"_nas", CellKind::EventNotes},
                          {"when", CellKind::EventTime},
                          {"phone", CellKind::Telephone},
                          {"address_1", CellKind::EventMaps}},
            .explicitCols = {"_cb", "_nas"}};
}

void CalendarModel::getList(ListRequest request, CallbackOf<ListResult> done)
{
    // Taken once, so that the default day of the filter and the time text of every row rest on the
    // same moment.
    const QDateTime present = userNow(profile().timeZone());
    // The paging is copied now, so the result reports the page that was asked for even if the
    // model's input changes before the answer.
    const auto answer = [=, this, page = input](const QueryResult& events) {
        ListResult list{.data = events.rows, .opt = _opt, .numresults = events.numresults, .input = page};
        for (Value& event : list.data)
            event.set("when", getEventTimeText(event, present));
        done(Responses::of(std::move(list)));
    };
    _qvevents.getEvents(eventFilter(request, input, present.date()), onSuccess(&_callbacks, done, answer));
}

void CalendarModel::getRecord(LocalId id, Callback done)
{
    const auto complete = [=, this](const Value& event) { _addHasPreviousSteps(asShown(event), done); };
    _qvevents.get(id, onSuccess(&_callbacks, done, complete), {.attendees = true, .countAttendees = true});
}

/// The event is delivered even when its earlier notes cannot be read.
void CalendarModel::_addHasPreviousSteps(Value event, Callback done)
{
    // One row is enough to tell whether there are any.
    const Sql firstStep = _qvevents.getPreviousStepsQuery(event) + " LIMIT 1";
    const auto answer = [=](const ResponseOf<QueryResult>& steps) mutable {
        done(Responses::success(event.set("hasPreviousSteps", steps.data.numrows > 0)));
    };
    // The answer takes failures too; with onSuccess a failed read would go to the caller in place
    // of the event.
    _db.aquery(firstStep, guarded(&_callbacks, answer), "CalendarModel::getRecord");
}

void CalendarModel::getPreviousSteps(const Value& event, CallbackOf<Rows> done)
{
    const auto answer = [done](const ResponseOf<QueryResult>& steps) {
        done(steps.error ? ResponseOf<Rows>(steps.outcome()) : Responses::of(steps.data.rows));
    };
    _db.aquery(_qvevents.getPreviousStepsQuery(event) + " LIMIT 25", guarded(&_callbacks, answer),
               "CalendarModel::getPreviousSteps");
}

void CalendarModel::getDefaultData(Callback done, const Value& pushData)
{
    // Without a usable id this is a plain new event, answered at once; a duplicate is answered
    // only after its record was read.
    const LocalId original = toId(pushData["duplicateId"]);
    if (!original)
        return done(Responses::success(_newEvent()));
    getRecord(original, onSuccess(&_callbacks, done, [=, this](Value source) {
                  for (const char* field : notDuplicated)
                      source.remove(field);
                  // The defaults fill in what was removed, so a copy of a completed event starts
                  // with "complete" as "No".
                  done(Responses::success(_newEvent().merge(source)));
              }));
}

Value CalendarModel::_newEvent() const
{
    const Value& registry = profile()["registry"];
    // The mobile setting goes before the general one, and the text at the end serves when the
    // registry has neither. The result is also the subject.
    const Value category = registry.has("eventTypeMobile") ? registry["eventTypeMobile"]
                           : registry.has("eventType")     ? registry["eventType"]
                                                           : Value("In-Service");
    // Times are read and written on the user's clock, which may differ from the device's.
    const QDateTime start = userNow(profile().timeZone());
    // The end is one hour after the start and may fall on the next day: 11:30 PM gives 12:30 AM.
    return Value::record({{"show_time_as", "Busy"},
                          {"importance", ""},
                          {"start", pdate("m/d/Y g:i A", start)},
                          {"end", pdate("m/d/Y g:i A", start.addSecs(defaultLengthSeconds))},
                          {"all_day", "No"},
                          {"complete", "No"},
                          {"recurrence", "None"},
                          {"category", category},
                          {"subject", category}});
}

} // namespace qv
