/*
 * Walks the accessibility tree below a widget to list the texts on it, and finds the point at
 * which each can be tapped. The recursion hands down the nearest widget and the name of the
 * enclosing control. A Sight holds bare pointers, so it serves only while its element and widget
 * live.
 */
#include "driver/Sight.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QScrollBar>

namespace qv {
namespace {

/// `named` is the name of the control around the element: its caption inside it is not a second sight.
void collect(QAccessibleInterface* element, QWidget* widget, QString named, QList<Sight>& sights)
{
    // Elements without a widget of their own, such as the cells of a list, keep the one that draws
    // them.
    if (auto* own = qobject_cast<QWidget*>(element->object()))
        widget = own;
    if (!widget->isVisible())
        return;

    const Sight sight{element->text(QAccessible::Name), element, widget};
    // A window's title is no sight, but its children are still walked.
    if (!sight.text.isEmpty() && sight.text != named && !widget->isWindow()) {
        sights.append(sight);
        named = sight.text;
    }
    if (element->role() == QAccessible::EditableText && !element->text(QAccessible::Value).isEmpty())
        sights.append({element->text(QAccessible::Value), element, widget});
    if (QAccessibleTableInterface* table = element->tableInterface()) {
        // With no screen reader running, a list never hears that the rows it once described are gone.
        QAccessibleTableModelChangeEvent reset(widget, QAccessibleTableModelChangeEvent::ModelReset);
        table->modelChange(&reset);
    }
    for (int index = 0; index < element->childCount(); ++index) {
        if (QAccessibleInterface* child = element->child(index))
            collect(child, widget, named, sights);
    }
}

void bringWithin(QScrollBar* bar, int position, int length)
{
    // With a length of 400 the edge is 50: position 380 lies past 350, so the bar moves on by 180,
    // which centres the element unless the bar's range ends first.
    const int edge = length / 8;
    if (position < edge || position > length - edge)
        bar->setValue(bar->value() + position - length / 2);
}

} // namespace

bool Sight::isControl() const
{
    return element->role() != QAccessible::StaticText;
}

QPoint Sight::reveal() const
{
    for (QWidget* around = widget; around; around = around->parentWidget()) {
        const auto* area = qobject_cast<QAbstractScrollArea*>(around);
        // Scrolling an area moves its content, not the area itself, so an element that is one is
        // skipped.
        if (!area || area == element->object())
            continue;
        // Read anew for each area, as scrolling an inner one has moved the element.
        const QPoint middle = area->viewport()->mapFromGlobal(element->rect().center());
        bringWithin(area->horizontalScrollBar(), middle.x(), area->viewport()->width());
        bringWithin(area->verticalScrollBar(), middle.y(), area->viewport()->height());
    }
    return widget->window()->mapFromGlobal(element->rect().center());
}

QList<Sight> sightsIn(QWidget* root)
{
    QList<Sight> sights;
    collect(QAccessible::queryAccessibleInterface(root), root, {}, sights);
    return sights;
}

} // namespace qv
