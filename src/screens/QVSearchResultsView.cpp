/*
 * Runs one search term through a fixed series of groups, one per object, stacked in the order of
 * `objOrder`. The groups are built on the first search and reused after that, so coming back to
 * the screen refreshes them in place.
 */
#include "screens/QVSearchResultsView.h"

#include "app/QVApp.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/tables/SearchGroup.h"

#include <QBoxLayout>

namespace qv {
namespace {

constexpr const char* objOrder[] = {"contacts", "contact_accounts", "events", "expenses"};

} // namespace

QVSearchResultsView::QVSearchResultsView() : QVView(ScreenKind::SearchResults)
{
    searchVisible = true;
    setTitle("RESULTS");
}

void QVSearchResultsView::createChildren()
{
    QVView::createChildren();
    _addQuickCreateAndBookmarksButtons();
    runSearch();
}

void QVSearchResultsView::runSearch()
{
    // Without a signed-in user nothing is built or searched; the groups then wait for a later
    // call.
    if (!App.signedIn())
        return;
    App.setActivity();
    if (_groups.isEmpty())
        _buildGroups();
    for (SearchGroup* group : _groups)
        group->search(data["searchTerm"].text());
}

void QVSearchResultsView::_buildGroups()
{
    for (const char* object : objOrder) {
        _groups.append(new SearchGroup(object));
        contentArea()->addWidget(_groups.last());
    }
}

void QVSearchResultsView::_determineBackButton()
{
    _addBackButton("BACK");
}

void QVSearchResultsView::bookmarksClickHandler()
{
    // Popping before pushing means that going back from the bookmarks skips these results.
    context.tabs.popView();
    QVView::bookmarksClickHandler();
}

} // namespace qv
