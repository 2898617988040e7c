#pragma once

#include "sync/ChangeLog.h"
#include "sync/LocalRecord.h"

namespace qv {

/// What the user has changed in a record since its last commit, kept aside while the row is overwritten.
class PendingEdit {
public:
    /// The edits of those of the records that are in the change log.
    static QList<PendingEdit> capture(Transaction& tx, const QString& table, const QList<LocalId>& ids);

    LocalId id() const { return _mine.id; }

    /// `Disagrees`: the server has changed one of the edited fields too, or deleted the record.
    enum class Server { Agrees, Disagrees };

    /// Writes the edited fields over the server's row. The entry takes the server's values of all other
    /// fields, so that the commit carries the user's changes and nothing else.
    Server restore(Transaction& tx) const;
    /// For a row whose table has changed shape: the entry takes the new form of every value that was not
    /// edited.
    void rebase(Transaction& tx) const;

private:
    PendingEdit(ChangeEntry entry, LocalRecord mine);

    ChangeEntry _rebased(const LocalRecord& theirs) const;
    bool _isDisputed(const QString& field, const Value& theirs) const;

    ChangeEntry _entry;
    LocalRecord _mine;
    QStringList _edited;
};

} // namespace qv
