/*
 * Reads saved list views, and the settings that pick one, through the caller's transaction. The
 * queries are put together from shared SQL pieces that carry their own parameters. `chooseView`
 * yields a local id and `readView` turns such an id into a decoded view.
 */
#include "models/ListViews.h"

#include "database/Transaction.h"
#include "support/Json.h"

namespace qv {
namespace {

// Ends inside the WHERE clause, so whatever is appended must begin with " AND" or come after the
// tests, as ORDER BY does.
Sql viewsOf(const QString& obj)
{
    return {" FROM list_views v JOIN object_list o ON o.qv_id = v.object WHERE o.database_table = ?", {obj}};
}

// A `users_id` of 0 marks a view that belongs to no single user.
Sql usableBy(ServerId user)
{
    return {" AND v.users_id IN (0, ?)", {user}};
}

} // namespace

QList<ListViewEntry> readListViews(Transaction& tx, const QString& obj, ServerId user)
{
    QList<ListViewEntry> views;
    for (const Value& row :
         tx.rows("SELECT v.id, v.name" + viewsOf(obj) + usableBy(user) + " ORDER BY v.name, v.qv_id"))
        views.append({row["id"].integer(), row["name"].text()});
    return views;
}

LocalId readDefaultView(Transaction& tx, const QString& obj, ServerId user)
{
    // Descending order puts the user's own row before the shared one: for user 7, a row with 7
    // wins over a row with 0.
    const Sql setting("SELECT d.list_views_id FROM list_views_default d"
                      " JOIN object_list o ON o.id = d.object_list_id"
                      " WHERE o.database_name = 'account' AND o.database_table = ?"
                      " AND d.status = 1 AND d.users_id IN (0, ?) ORDER BY d.users_id DESC LIMIT 1",
                      {obj, user});
    return tx.scalar(setting).integer();
}

LocalId chooseView(Transaction& tx, const QString& obj, ServerId user)
{
    if (const LocalId view = readDefaultView(tx, obj, user))
        return view;
    const Sql first = "SELECT v.id" + viewsOf(obj) + usableBy(user)
                      + " AND o.database_name = 'account' ORDER BY v.is_default DESC, v.id LIMIT 1";
    return tx.scalar(first).integer();
}

std::optional<SavedView> readView(Transaction& tx, const QString& obj, LocalId id)
{
    // For `anyView` no id test is added, so the ordering below picks the object's lowest id.
    const Sql wanted = id == ListViewEvent::anyView ? Sql() : Sql(" AND v.id = ?", {id});
    const Value row = tx.row("SELECT v.config" + viewsOf(obj) + wanted + " ORDER BY v.id LIMIT 1");
    if (row.isAbsent())
        return std::nullopt;
    const Response config = fromEscapedJson(row["config"].text());
    if (config.error)
        tx.fail(config.msg);
    return SavedView::decode(config.data);
}

} // namespace qv
