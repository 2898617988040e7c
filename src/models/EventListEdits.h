#pragma once

#include "support/Guard.h"

namespace qv {

class Dbhandler;
class Popups;
class QVSync;
class SyncHost;
struct Identity;

/// What the user changes straight from the events list: an event's completion and its call notes.
///
/// Each call counts as activity and shows its own failure in an alert, so `done`, which may be empty, serves
/// only to bring the cell up to date. A write is stored with its change-log entry or not at all.
class EventListEdits {
public:
    EventListEdits(Dbhandler& db, Identity& identity, QVSync& qvsync, SyncHost& host, Popups& popups);

    /// Only an event's owner gets the check box and the note icon.
    bool isOwnEvent(const Value& row) const;

    /// Then commits, or, offline, reminds the user of the uncommitted changes.
    void setComplete(LocalId event, bool complete, Callback done = {});

    /// The event's `next_action_step`. Fails with "Event not found.".
    void readNotes(LocalId event, CallbackOf<QString> done);
    /// Stores `text`, trimmed, unless it equals `stored`, the text that `readNotes` gave. Then commits, if
    /// online.
    void saveNotes(LocalId event, const QString& stored, const QString& text, Callback done = {});

private:
    void _update(LocalId event, const Value& changes, Callback done, Action stored);

    Dbhandler& _db;
    const Identity& _identity;
    QVSync& _qvsync;
    SyncHost& _host;
    Popups& _popups;
    CallbackOwner _callbacks;
};

} // namespace qv
