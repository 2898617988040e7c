/*
 * Stores what the user changes on an event in the list, and then starts sending it. Both edits go
 * through one update, which writes by way of the sync engine, shows a failure, and runs the edit's
 * own follow-up only after a successful write. Notes are read in a transaction of their own and
 * handed back by the caller when saving, to tell whether anything changed.
 */
#include "models/EventListEdits.h"

#include "support/Identity.h"
#include "support/Popups.h"
#include "support/Texts.h"
#include "sync/QVSync.h"
#include "sync/SyncHost.h"

namespace qv {
namespace {

constexpr char uncommittedChanges[] = "You have uncommitted changes on this device. You will have to connect "
                                      "to the Internet to upload these changes.";

QString storedNotes(Transaction& tx, LocalId event)
{
    const Value row = tx.row({"SELECT next_action_step FROM events WHERE id = ?", {event}});
    // Failing turns the whole answer into an error, so the text returned below does not pass for
    // empty notes.
    if (row.isAbsent())
        tx.fail("Event not found.");
    return row["next_action_step"].text();
}

} // namespace

EventListEdits::EventListEdits(Dbhandler& db, Identity& identity, QVSync& qvsync, SyncHost& host,
                               Popups& popups)
    : _db(db), _identity(identity), _qvsync(qvsync), _host(host), _popups(popups),
      _callbacks(&identity.signIn)
{}

bool EventListEdits::isOwnEvent(const Value& row) const
{
    return row["users_id"].integer() == _identity.profile.id();
}

void EventListEdits::setComplete(LocalId event, bool complete, Callback done)
{
    const Value changes = Value::record(
        {{"complete", complete ? "Yes" : "No"}, {"complete_date", pdate(dbDateTime, serverNow())}});
    // Runs only once the change is stored, so the commit started here finds it.
    _update(event, changes, std::move(done), [this] {
        if (_host.isOffline())
            _qvsync.alertHasUncommitted(uncommittedChanges);
        else // What the commit shows is gone when it ends.
            _qvsync.startDataCommit([&popups = _popups] { popups.closeAllOverlays(); });
    });
}

void EventListEdits::readNotes(LocalId event, CallbackOf<QString> done)
{
    _host.setActivity();
    const auto answer = [=, this](const ResponseOf<QString>& notes) {
        if (notes.error)
            _popups.alert(notes.msg);
        callIfSet(done, notes);
    };
    _db.transact([event](Transaction& tx) { return storedNotes(tx, event); }, guarded(&_callbacks, answer),
                 "EventListEdits::readNotes");
}

void EventListEdits::saveNotes(LocalId event, const QString& stored, const QString& text, Callback done)
{
    const QString notes = trim(text);
    // Both sides are trimmed, so a difference only in outer spaces writes nothing and still
    // reports success.
    if (notes == trim(stored))
        return callIfSet(done, Responses::success());
    // Offline, the notes simply stay stored; unlike a completion, they bring up no reminder.
    _update(event, Value::record({{"next_action_step", notes}}), std::move(done), [this] {
        if (!_host.isOffline())
            _qvsync.startDataCommit();
    });
}

void EventListEdits::_update(LocalId event, const Value& changes, Callback done, Action stored)
{
    _host.setActivity();
    // The loading screen appears only while a commit is running with changes still queued, and not
    // over an overlay that is already open. Otherwise the handle is null, which the answer checks
    // for.
    const bool mustWait = _qvsync.isCommitting() && _qvsync.changesQueued() > 0 && !_host.overlayIsOpen();
    const LoadingHandle saving = mustWait ? _popups.showLoadingScreen("Saving...") : nullptr;
    // The order matters: the loading screen goes first, then comes the alert or the follow-up, and
    // the caller hears last, whether the write succeeded or not.
    const auto answer = [=, this](const Response& written) {
        if (saving)
            saving->hide();
        if (written.error)
            _popups.alert(written.msg);
        else
            stored();
        callIfSet(done, written);
    };
    _qvsync.edit([=](Edit& edit) { edit.update("events", event, changes); }, guarded(&_callbacks, answer));
}

} // namespace qv
