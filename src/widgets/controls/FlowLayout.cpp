/*
 * Breaks a row of items into lines that fit a width, and owns those items. Measuring and placing
 * both go through _breakLines(), so the height reported for a width is the height that
 * setGeometry() fills at that width.
 */
#include "widgets/controls/FlowLayout.h"

#include "widgets/style/Theme.h"

#include <QWidget>

namespace qv {

FlowLayout::FlowLayout(QWidget* parent, Fill fill) : QLayout(parent), _fill(fill)
{
    setContentsMargins({});
    setSpacing(space::s);
}

void FlowLayout::addItem(QLayoutItem* item)
{
    _items.emplace_back(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? _items[index].get() : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (!itemAt(index))
        return nullptr;
    // The caller owns the item from here on; the erased pointer is already null.
    QLayoutItem* item = _items[index].release();
    _items.erase(_items.begin() + index);
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    return _sizeFor(width).height();
}

QSize FlowLayout::sizeHint() const
{
    // At this width the items share a single line, so the hint is that line's size.
    return _sizeFor(QWIDGETSIZE_MAX);
}

QSize FlowLayout::minimumSize() const
{
    // The width of 0 lets a parent squeeze the layout, which then wraps.
    return {0, sizeHint().height()};
}

void FlowLayout::setGeometry(const QRect& area)
{
    QLayout::setGeometry(area);
    QRect rest = area.marginsRemoved(contentsMargins());
    for (const Line& line : _breakLines(rest.width())) {
        _place(line, rest);
        rest.translate(0, line.size.height() + spacing());
    }
}

std::vector<FlowLayout::Line> FlowLayout::_breakLines(int width) const
{
    std::vector<Line> lines;
    for (const auto& item : _items) {
        if (item->isEmpty())
            continue;
        // An item wider than the line is cut to it and so gets a line to itself.
        const QSize size = item->sizeHint().boundedTo({width, QWIDGETSIZE_MAX});
        // With a width of 300 and a spacing of 10, items of 100 and 120 take 230; one of 80 would
        // make it 320 and starts a new line.
        if (lines.empty() || lines.back().size.width() + spacing() + size.width() > width)
            lines.emplace_back();
        Line& line = lines.back();
        line.size.rwidth() += size.width() + (line.items.empty() ? 0 : spacing());
        line.size.setHeight(std::max(line.size.height(), size.height()));
        line.widestItem = std::max(line.widestItem, size.width());
        line.items.push_back(item.get());
    }
    return lines;
}

QSize FlowLayout::_sizeFor(int width) const
{
    const QMargins edges = contentsMargins();
    QSize size(0, 0);
    for (const Line& line : _breakLines(width - edges.left() - edges.right())) {
        size.setWidth(std::max(size.width(), line.size.width()));
        size.rheight() += line.size.height() + (size.height() > 0 ? spacing() : 0);
    }
    return size.grownBy(edges);
}

void FlowLayout::_place(const Line& line, const QRect& area) const
{
    const int count = int(line.items.size());
    const bool justified = _fill == Fill::Justified;
    // A line has at least one item, so the count is never 0 here.
    const int equalWidth = (area.width() - (count - 1) * spacing()) / count;
    const int extra = justified ? (area.width() - line.size.width()) / count : 0;
    int left = area.left();
    for (QLayoutItem* item : line.items) {
        const int natural = std::min(item->sizeHint().width(), area.width());
        // In a justified line of 300 with a spacing of 10, items of 100 and 120 both get 145.
        // Items of 200 and 60 cannot be equal, so each gets 15 extra: 215 and 75.
        const int width = justified && line.widestItem <= equalWidth ? equalWidth : natural + extra;
        item->setGeometry({left, area.top(), width, line.size.height()});
        left += width + spacing();
    }
}

} // namespace qv
