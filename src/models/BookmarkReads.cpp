/*
 * Reads a user's bookmarks and folders into a tree keyed by the folder that holds them, and looks
 * up the row that a bookmark points to. Both reads run as transactions and answer through the
 * callback.
 */
#include "models/BookmarkReads.h"

#include "database/Dbhandler.h"
#include "support/Values.h"

#include <QRegularExpression>

namespace qv {
namespace {

/// A bookmark holds the record's address in the web application.
ServerId recordIdIn(const QString& url)
{
    // The digits must end the address or be followed by a slash: "/id,42/edit" gives 42, while
    // "/id,42x" does not match.
    static const QRegularExpression pattern("/id,([0-9]+)($|/)");
    return toId(pattern.match(url).captured(1));
}

BookmarkTree readTree(Transaction& tx, ServerId user)
{
    BookmarkTree tree;
    for (const Value& row : tx.rows({"SELECT title, url, object, bookmark_folders_id FROM bookmarks "
                                     "WHERE users_id = ? AND status = 1 AND object IN "
                                     "('contacts', 'contact_accounts', 'expenses', 'events') ORDER BY title",
                                     {user}})) {
        // Indexing creates a folder's entry on first use, so the tree can hold bookmarks of a
        // folder that the second query leaves out.
        tree[row["bookmark_folders_id"].integer()].bookmarks.append(
            {row["title"].text(), row["object"].text(), recordIdIn(row["url"].text())});
    }
    for (const Value& row : tx.rows(
             {"SELECT id, name, sub_of FROM bookmark_folders WHERE users_id = ? AND status = 1 ORDER BY name",
              {user}}))
        tree[row["sub_of"].integer()].folders.append({row["id"].integer(), row["name"].text()});
    return tree;
}

} // namespace

void readBookmarks(Dbhandler& db, ServerId user, CallbackOf<BookmarkTree> done)
{
    db.transact([user](Transaction& tx) { return readTree(tx, user); }, std::move(done), "Bookmarks");
}

void findBookmarked(Dbhandler& db, const Bookmark& bookmark, Callback done)
{
    // A table name cannot be a bound parameter, so it is put in as a name.
    const Sql query = Sql("SELECT id, status FROM % WHERE qv_id = ?", {bookmark.recordId})
                          .with({Sql::name(bookmark.object)});
    db.transact([query](Transaction& tx) { return tx.row(query); }, std::move(done), "Bookmarks");
}

} // namespace qv
