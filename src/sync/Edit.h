#pragma once

#include "database/Transaction.h"
#include "support/Value.h"

#include <QSet>

namespace qv {

/// What happens to a record.
enum class Change { Insert = 1, Update = 2, Delete = 3 };

/// A job's means of changing synchronised records, on the worker thread (see `QVSync::edit`). Every row is
/// stored together with its change-log entry, or nothing is. As in any transaction the first failure sticks,
/// so a job is straight-line code. Ids are local ids.
class Edit {
public:
    /// Records by table and id.
    using Records = QSet<std::pair<QString, LocalId>>;

    /// `putOff` is given while the commit stage runs, and collects the records of the edits that wait for it.
    /// Touching one of those, or a record that was in the change log already, puts the whole edit off.
    explicit Edit(Transaction& transaction, Records* putOff = nullptr);

    /// For reads, and for direct statements whose rows are logged with `logChange`.
    Transaction& tx() { return _tx; }

    /// Stores a new record and gives its id; 0 after a failure. `status`, `added_date` and `last_modified_on`
    /// are filled in when missing; members that are no columns are left out, and so are `id` and `qv_id`.
    LocalId insert(const QString& table, Value record);
    /// Writes these members and `last_modified_on`. Pass only what the user changed: a download may have
    /// changed other fields since they were read. Fails with "Invalid record!" when there is no such row, or
    /// when it has been deleted and `changes` holds no `status`. The id of a copy that has been merged into
    /// its original since it was read names the original (see `MergedRecords`), here and in `remove`.
    void update(const QString& table, LocalId id, Value changes);
    /// `update` when the record's `id` is an id, else `insert`. Gives the id.
    LocalId save(const QString& table, const Value& record);
    /// Marks the record deleted (`status` 0). Fails when there is no such row.
    void remove(const QString& table, LocalId id);

    /// Logs a row that a direct statement writes: before an update or a delete, after an insert. A record
    /// gets one entry however often it is logged, also in the tables whose inserts a trigger logs.
    void logChange(const QString& table, LocalId id, Change action = Change::Update);
    void logChanges(const QString& table, const QList<LocalId>& ids, Change action = Change::Update);

    /// Rolls everything back; the edit's callback gets this message.
    void fail(const QString& message) { _tx.fail(message); }
    bool failed() const { return _tx.failed(); }

    /// What the road for edits learns from a job, beyond its result.
    struct Report {
        /// The edit was rolled back and must run again after the commit stage.
        bool putOff = false;
        /// For the application log; empty when there is nothing to report.
        QString logEntry;
    };
    /// Ends the edit. For the road; a job never calls it.
    Report finish();

private:
    void _logSnapshot(const QString& table, LocalId id, Change action);

    Transaction& _tx;
    Records* _putOff;
    /// The entries up to this id may be on their way to the server.
    qint64 _lastGuardedEntry = 0;
    Records _touched;
    Report _report;
};

} // namespace qv
