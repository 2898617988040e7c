/*
 * Builds the bookmark tree from one database read and opens the record behind a tapped bookmark.
 * _build fills the top level, and a folder's rows are created when it is first opened. A tap on a
 * bookmark goes to _lookUp, which searches the device, then to _fetch if the record is absent, and
 * ends in _open or an alert. _isOpening is set along that whole path, so further taps on bookmarks
 * are ignored meanwhile.
 */
#include "widgets/dashboard/Bookmarks.h"

#include "app/QVApp.h"
#include "app/controllers/Controllers.h"
#include "support/Identity.h"
#include "sync/QVSync.h"
#include "widgets/Context.h"
#include "widgets/controls/IconRow.h"
#include "widgets/dashboard/FolderButton.h"
#include "widgets/popups/PopupService.h"

#include <QVBoxLayout>

namespace qv {
namespace {

constexpr LocalId topLevel = 0;

QWidget* makeArea()
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins({});
    column->setSpacing(0);
    return area;
}

} // namespace

Bookmarks::Bookmarks() : _context(injectContext())
{
    readBookmarks(_context.db, _context.identity.profile.id(),
                  onSuccess(this, Callback(), [this](const BookmarkTree& tree) { _build(tree); }));
}

void Bookmarks::_build(const BookmarkTree& tree)
{
    // The tree must be stored first, since expandTargetArea takes the folders' contents out of it.
    _tree = tree;
    expandTargetArea(topLevel, 0, add(makeArea()));
}

/// A folder has one parent, so folders that form a loop are never reached from the top.
void Bookmarks::expandTargetArea(LocalId folder, int level, QWidget* area)
{
    // Taking the contents out of the tree means that closing or reopening a folder finds nothing
    // more to add, so no row appears twice.
    const FolderContents contents = _tree.take(folder);
    for (const BookmarkFolder& inner : contents.folders)
        _addFolder(inner, level, area);
    for (const Bookmark& bookmark : contents.bookmarks)
        _addBookmark(bookmark, level, area);
}

void Bookmarks::_addFolder(const BookmarkFolder& folder, int level, QWidget* area)
{
    auto* button = new FolderButton(folder.name, level);
    QWidget* contents = makeArea();
    area->layout()->addWidget(button);
    area->layout()->addWidget(contents);
    contents->hide();

    connect(button, &Tappable::clicked, this, &Bookmarks::tapped);
    // The lambda holds its own copy of the folder, because the reference points into contents that
    // are gone once expandTargetArea returns.
    connect(button, &Tappable::toggled, this, [=, this](bool open) {
        _context.App.session().bookmarksOpen[folder.id] = open;
        expandTargetArea(folder.id, level + 1, contents);
        contents->setVisible(open);
    });
    // This must follow the connections: checking a remembered folder emits toggled, and the
    // handler then fills and shows it, restoring open folders inside it in turn. Setting an
    // unchecked button to false emits nothing, so a closed folder stays unfilled.
    button->setChecked(_context.App.session().bookmarksOpen.value(folder.id));
}

void Bookmarks::_addBookmark(const Bookmark& bookmark, int level, QWidget* area)
{
    auto* row = new IconRow(bookmark.title, "icon_phone_" + bookmark.object + "_grey");
    row->setContentsMargins(FolderButton::indent(level), 0, 0, 0);
    area->layout()->addWidget(row);
    connect(row, &Tappable::clicked, this, &Bookmarks::tapped);
    connect(row, &Tappable::clicked, this, [this, bookmark] { _lookUp(bookmark); });
}

void Bookmarks::_lookUp(const Bookmark& bookmark)
{
    // The exchange tests and sets the flag in one step. The paths below end in _open or in the
    // error branch of _fetch, which both clear it; a new way out must do the same, or later taps
    // would be ignored.
    if (std::exchange(_isOpening, true))
        return;
    if (bookmark.recordId == 0)
        return _open(bookmark, 0);

    // Only a record that is absent without an error is fetched. A failed read, or a result whose
    // status is not set, is passed on as record 0 and ends in the alert.
    findBookmarked(_context.db, bookmark, guarded(this, [this, bookmark](const Response& found) {
                       if (!found.error && found.data.isAbsent())
                           _fetch(bookmark);
                       else
                           _open(bookmark, found.data["status"].flag() ? found.data["id"].integer() : 0);
                   }));
}

void Bookmarks::_fetch(const Bookmark& bookmark)
{
    _context.qvsync.getOne(bookmark.object, {bookmark.recordId},
                           guarded(this, [this, bookmark](const ResponseOf<LocalIds>& fetched) {
                               // An id missing from the reply yields 0, which _open reports as a
                               // bookmark that cannot be loaded.
                               if (!fetched.error)
                                   return _open(bookmark, fetched.data.value(bookmark.recordId));
                               _isOpening = false;
                               _context.popups.alert(fetched.msg);
                           }));
}

void Bookmarks::_open(const Bookmark& bookmark, LocalId record)
{
    _isOpening = false;
    if (record == 0)
        _context.popups.alert("I'm sorry, but we are unable to load this bookmark.");
    else
        _context.controllers.dispatchRecordView(bookmark.object, record);
}

} // namespace qv
