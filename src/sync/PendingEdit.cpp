#include "sync/PendingEdit.h"

#include <algorithm>
#include <array>

namespace qv {

QList<PendingEdit> PendingEdit::capture(Transaction& tx, const QString& table, const QList<LocalId>& ids)
{
    QList<PendingEdit> edits;
    for (const ChangeEntry& entry : ChangeLog(tx).entriesOf(table, ids)) {
        if (const std::optional<LocalRecord> mine = LocalRecord::read(tx, table, entry.recId))
            edits.append(PendingEdit(entry, *mine));
    }
    return edits;
}

PendingEdit::PendingEdit(ChangeEntry entry, LocalRecord mine)
    : _entry(std::move(entry)), _mine(std::move(mine))
{
    _edited = _entry.snapshot.isRecord() ? _mine.editedSince(_entry.snapshot) : _mine.fields();
    // A field that was sent and then changed back equals the snapshot, yet the server may hold what was sent.
    if (_entry.sent.isRecord())
        _edited += _mine.changedSince(_entry.sent);
    // So does one that the user set back.
    _edited += _entry.setBack.keys();
    // A record that the server has deleted stays until the commit has given the server its say on the edit.
    if (_mine.row.has("status"))
        _edited += "status";
    _edited.removeDuplicates();
}

PendingEdit::Server PendingEdit::restore(Transaction& tx) const
{
    const std::optional<LocalRecord> theirs = LocalRecord::read(tx, _mine.table, _mine.id);
    if (!theirs)
        return Server::Agrees;
    _mine.copyTo(tx, _mine.id, _edited);

    ChangeEntry entry = _rebased(*theirs);
    // What a request without an answer did achieve need not be asked for again.
    for (const QString& field : _edited) {
        if (entry.snapshot.isRecord() && entry.sent.isRecord()
            && _mine.agree(field, theirs->image, entry.sent))
            entry.snapshot.set(field, theirs->image[field]);
    }
    ChangeLog(tx).store(entry);

    const auto isDisputed = [&](const QString& field) { return _isDisputed(field, theirs->image); };
    return std::ranges::any_of(_edited, isDisputed) ? Server::Disagrees : Server::Agrees;
}

void PendingEdit::rebase(Transaction& tx) const
{
    if (const std::optional<LocalRecord> reshaped = LocalRecord::read(tx, _mine.table, _mine.id))
        ChangeLog(tx).store(_rebased(*reshaped));
}

ChangeEntry PendingEdit::_rebased(const LocalRecord& theirs) const
{
    ChangeEntry entry = _entry;
    for (Value* image : {&entry.snapshot, &entry.sent}) {
        for (const QString& field : theirs.fields()) {
            if (image->isRecord() && !_edited.contains(field))
                image->set(field, theirs.image[field]);
        }
    }
    return entry;
}

bool PendingEdit::_isDisputed(const QString& field, const Value& theirs) const
{
    const auto holdsIt = [&](const Value* image) {
        return image->isRecord() && _mine.agree(field, theirs, *image);
    };
    return !isStamp(field)
           && std::ranges::none_of(std::array{&_mine.image, &_entry.snapshot, &_entry.sent}, holdsIt);
}

} // namespace qv
