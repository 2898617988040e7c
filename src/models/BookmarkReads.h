#pragma once

#include "support/Response.h"

#include <QHash>

namespace qv {

class Dbhandler;

struct BookmarkFolder {
    LocalId id = 0;
    QString name;
};

struct Bookmark {
    QString title;
    /// The table of the bookmarked record.
    QString object;
    /// 0 when the bookmark's address names no record.
    ServerId recordId = 0;
};

/// What one folder holds, each kind in alphabetical order.
struct FolderContents {
    QList<BookmarkFolder> folders;
    QList<Bookmark> bookmarks;
};

/// By folder id; the top level is 0.
using BookmarkTree = QHash<LocalId, FolderContents>;

/// The user's folders, and bookmarks of the objects that have a record screen.
void readBookmarks(Dbhandler& db, ServerId user, CallbackOf<BookmarkTree> done);

/// The `id` and `status` of the bookmarked record; absent when it is not on the device.
void findBookmarked(Dbhandler& db, const Bookmark& bookmark, Callback done);

} // namespace qv
