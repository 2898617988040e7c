#pragma once

#include "models/BookmarkReads.h"
#include "widgets/controls/Card.h"

namespace qv {

struct Context;

/// The user's bookmarks as a tree of folders, read once. Open folders are remembered until sign-out. A tap on
/// a bookmark opens its record, which is fetched from the server first when it is not on the device.
class Bookmarks : public Card {
    Q_OBJECT
public:
    Bookmarks();

signals:
    /// A folder or a bookmark.
    void tapped();

private:
    void _build(const BookmarkTree& tree);
    void expandTargetArea(LocalId folder, int level, QWidget* area);
    void _addFolder(const BookmarkFolder& folder, int level, QWidget* area);
    void _addBookmark(const Bookmark& bookmark, int level, QWidget* area);
    void _lookUp(const Bookmark& bookmark);
    void _fetch(const Bookmark& bookmark);
    void _open(const Bookmark& bookmark, LocalId record);

    Context& _context;
    /// The contents of the folders that have not been opened yet.
    BookmarkTree _tree;
    bool _isOpening = false;
};

} // namespace qv
