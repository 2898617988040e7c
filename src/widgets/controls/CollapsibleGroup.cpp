/*
 * Opens and closes a section below its header and scrolls the enclosing `ScrollArea` so that an
 * opened section can be seen. A click, `show` and `hide` all change the state through `_toggle`,
 * and the area's own visibility is the only record of it. Scrolling is deferred through
 * `callLater`, to give the layout time to place the area.
 */
#include "widgets/controls/CollapsibleGroup.h"

#include "support/Guard.h"
#include "widgets/controls/GroupHeaderBtn.h"
#include "widgets/controls/ScrollArea.h"

namespace qv {

namespace {

/// A widget that merely waits for its first showing counts as hidden too, but was never closed.
bool isOpen(const QWidget* area)
{
    return !area->isHidden() || !area->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

ScrollArea* scrollerAround(const QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* scroller = qobject_cast<ScrollArea*>(parent))
            return scroller;
    }
    return nullptr;
}

void reveal(const QWidget* header, const QWidget* area)
{
    ScrollArea* scroller = scrollerAround(header);
    if (!scroller || !isOpen(area))
        return;
    // The header is in place already; the area's height may not have reached its geometry yet.
    const int top = header->mapTo(scroller->widget(), QPoint()).y() - space::page;
    const int wanted =
        area->hasHeightForWidth() ? area->heightForWidth(header->width()) : area->sizeHint().height();
    // The layout keeps the area within these limits, whatever height it would like.
    const int areaHeight = std::clamp(wanted, area->minimumHeight(), area->maximumHeight());
    // Take `space::page` as 10, a header at 310 that is 40 high and an area of 200: `top` is 300
    // and `bottom` 570. A view of 400 scrolls to 170, which shows the end; a view of 200 would
    // need 370 and stops at 300, which keeps the header in sight. Nothing moves if the view is
    // already far enough down.
    const int bottom = top + header->height() + areaHeight + 3 * space::page;
    const int justEnough = bottom - scroller->viewport()->height();
    if (justEnough > scroller->scrollPosition())
        scroller->vscrollTo(std::min(top, justEnough));
}

} // namespace

CollapsibleGroup::CollapsibleGroup(GroupHeaderBtn* header, QWidget* area, bool autoScroll, bool showIndicator)
    : QObject(header), _header(header), _area(area), _autoScroll(autoScroll), _showIndicator(showIndicator)
{
    if (_showIndicator)
        _header->setOpen(isOpen(_area));
    connect(_header, &GroupHeaderBtn::clicked, this, &CollapsibleGroup::_toggle);
}

void CollapsibleGroup::show()
{
    if (!isOpen(_area))
        _toggle();
}

void CollapsibleGroup::hide()
{
    if (isOpen(_area))
        _toggle();
}

void CollapsibleGroup::checkScrollToGroup()
{
    scrollToGroup(_header, _area);
}

void CollapsibleGroup::_toggle()
{
    // Read before `setVisible`, which changes the answer.
    const bool open = !isOpen(_area);
    _area->setVisible(open);
    if (open && _autoScroll)
        checkScrollToGroup();
    if (_showIndicator)
        _header->setOpen(open);
}

void scrollToGroup(QWidget* header, QWidget* area)
{
    callLater(header, guarded(area, [header, area] { reveal(header, area); }));
}

} // namespace qv
