/*
 * Puts form items into a column layout inside a card and draws hairlines between the rows that the
 * layout reports.
 */
#include "widgets/forms/FormGroupArea.h"

#include "widgets/forms/FormViewLayout.h"
#include "widgets/forms/QVFormItem.h"

#include <QPainter>
#include <QVBoxLayout>

namespace qv {

FormGroupArea::FormGroupArea(int numCols) : _form(new FormViewLayout(numCols))
{
    theme::setStyleName(this, "formItemGroup");
    column()->addLayout(_form);
}

void FormGroupArea::addItem(QVFormItem* item)
{
    if (item->takesWholeRow())
        _form->addWholeRow(item);
    else
        _form->addWidget(item);
    _items.append(item);
}

void FormGroupArea::paintEvent(QPaintEvent* event)
{
    Card::paintEvent(event);
    QPainter painter(this);
    // The layout records these positions in setGeometry and then requests a repaint. They are in
    // this widget's coordinates, so they need no shift.
    for (const int y : _form->dividers())
        painter.fillRect(space::m, y, width() - space::m, metric::hairline, color::hairline);
}

} // namespace qv
