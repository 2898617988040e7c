#pragma once

#include "screens/QVView.h"

namespace qv {

class SearchGroup;

/// What a search for the `searchTerm` of the screen's data finds, one group per object. It searches again
/// whenever the user comes back to it.
class QVSearchResultsView : public QVView {
    Q_OBJECT
public:
    QVSearchResultsView();

    void runSearch();

protected:
    void createChildren() override;
    void _resumed() override { runSearch(); }
    void _determineBackButton() override;
    /// The bookmarks take this screen's place.
    void bookmarksClickHandler() override;

private:
    void _buildGroups();

    QList<SearchGroup*> _groups;
};

} // namespace qv
