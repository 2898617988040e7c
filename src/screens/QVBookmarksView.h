#pragma once

#include "screens/QVView.h"

namespace qv {

/// The bookmarks tree under one header that hides and shows it.
class QVBookmarksView : public QVView {
    Q_OBJECT
public:
    QVBookmarksView();

protected:
    void createChildren() override;
};

} // namespace qv
