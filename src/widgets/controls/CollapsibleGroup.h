#pragma once

#include <QObject>

namespace qv {

class GroupHeaderBtn;

/// Lets a tap on `header` hide and show `area`. The header owns this object. The area starts open unless it
/// has been hidden.
class CollapsibleGroup : public QObject {
public:
    CollapsibleGroup(GroupHeaderBtn* header, QWidget* area, bool autoScroll = true,
                     bool showIndicator = true);

    void show();
    void hide();
    void checkScrollToGroup();

private:
    void _toggle();

    GroupHeaderBtn* _header;
    QWidget* _area;
    bool _autoScroll;
    bool _showIndicator;
};

/// Once `area` has been laid out, scrolls just far enough to show its end; when the section is taller than
/// the view, to its header.
void scrollToGroup(QWidget* header, QWidget* area);

} // namespace qv
