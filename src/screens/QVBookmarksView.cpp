/*
 * Builds the bookmarks screen: a header and the bookmarks tree are stacked in the content column
 * and joined by a `CollapsibleGroup`, and a tap in the tree makes that group check whether to
 * scroll.
 */
#include "screens/QVBookmarksView.h"

#include "widgets/controls/CollapsibleGroup.h"
#include "widgets/controls/GroupHeaderBtn.h"
#include "widgets/dashboard/Bookmarks.h"

#include <QBoxLayout>

namespace qv {

QVBookmarksView::QVBookmarksView() : QVView(ScreenKind::Bookmarks)
{
    searchVisible = true;
    setTitle("BOOKMARKS");
}

void QVBookmarksView::createChildren()
{
    QVView::createChildren();
    _limitContentWidth(metric::readingWidth);

    auto* header = new GroupHeaderBtn("Bookmarks");
    auto* tree = new Bookmarks;
    contentArea()->addWidget(header);
    contentArea()->addWidget(tree);
    connect(tree, &Bookmarks::tapped, new CollapsibleGroup(header, tree),
            &CollapsibleGroup::checkScrollToGroup);
}

} // namespace qv
