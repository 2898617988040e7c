#pragma once

#include "support/Guard.h"
#include "sync/Edit.h"

#include <map>

namespace qv {

class Dbhandler;
class Log;

/// Hands edits to the database, and keeps those that must wait for the commit stage. Every edit is answered,
/// and the edits of one record take effect in the order in which they were made.
class EditQueue : private CallbackOwner {
public:
    using Job = std::function<void(Edit&)>;

    EditQueue(Dbhandler& db, Log& log) : _db(db), _log(log) {}

    void submit(Job job, Callback done);

    /// The commit stage begins: from now on an edit of a logged record is put off.
    void hold();
    /// The commit stage has ended: replays all that was put off.
    void pushAllQueuedChanges();

    int changesQueued() const { return int(_changesQueued.size()); }
    bool isIdle() const { return _running == 0 && _changesQueued.empty(); }
    /// Runs `action` once every edit has been answered.
    void whenIdle(Action action);

private:
    struct Request {
        Job job;
        Callback done;
    };

    void _run(qint64 number, const Request& request);
    void _answered(qint64 number, const Request& request, const Edit::Report& report,
                   const Response& response);
    void _advance();

    Dbhandler& _db;
    Log& _log;
    /// Set while the commit stage runs. Only jobs look inside.
    std::shared_ptr<Edit::Records> _putOff;
    /// By the number that each edit got when it came in.
    std::map<qint64, Request> _changesQueued;
    qint64 _lastNumber = 0;
    int _running = 0;
    /// The replay waits for the running edits, as they may yet come back put off. New edits queue up behind.
    bool _replayIsDue = false;
    std::vector<Action> _whenIdle;
};

} // namespace qv
