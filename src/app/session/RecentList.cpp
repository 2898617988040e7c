/*
 * Changes the list in memory first and then queues the matching statements for `recent_items`. The
 * order in the table is that of `id`, so a record that is used again is deleted and inserted anew
 * to become the newest.
 */
#include "app/session/RecentList.h"

#include "database/Dbhandler.h"

namespace qv {
namespace {

Sql deletionOf(const QString& obj, LocalId recordId)
{
    return {"DELETE FROM recent_items WHERE object = ? AND record_id = ?", {obj, recordId}};
}

} // namespace

void RecentList::load(const Rows& rows)
{
    // Keeps the order of the rows, which must therefore come newest first.
    entries.clear();
    for (const Value& row : rows)
        entries.append({row["object"].text(), row["record_id"].integer()});
}

void RecentList::setRecentItem(const QString& obj, LocalId recordId)
{
    const qsizetype index = _indexOf(obj, recordId);
    // A record already at the front needs no write.
    if (recordId <= 0 || index == 0)
        return;
    // Moving the existing entry keeps the label it may already have; a new entry starts without
    // one.
    entries.prepend(index > 0 ? entries.takeAt(index) : RecentItem{obj, recordId});
    if (entries.size() > recentItemsLimit)
        entries.removeLast();

    // The deletion comes first, so that the record is left with one row; the last statement keeps
    // the 100 highest ids.
    _db.runTransactionAsync(
        {deletionOf(obj, recordId),
         {"INSERT INTO recent_items (object, record_id) VALUES (?, ?)", {obj, recordId}},
         {"DELETE FROM recent_items WHERE id NOT IN (SELECT id FROM recent_items ORDER BY id DESC LIMIT ?)",
          {recentItemsLimit}}},
        {}, "setRecentItem");
}

void RecentList::removeRecentItem(const QString& obj, LocalId recordId)
{
    if (const qsizetype index = _indexOf(obj, recordId); index >= 0) {
        entries.removeAt(index);
        _db.aquery(deletionOf(obj, recordId), {}, "removeRecentItem");
    }
}

qsizetype RecentList::_indexOf(const QString& obj, LocalId recordId) const
{
    const auto found = std::ranges::find_if(
        entries, [&](const RecentItem& item) { return item.record_id == recordId && item.object == obj; });
    return found == entries.end() ? -1 : found - entries.begin();
}

} // namespace qv
