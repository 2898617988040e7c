#include "screens/lists/FilterRow.h"

#include "widgets/controls/DatePicker.h"
#include "widgets/controls/Label.h"

#include <QHBoxLayout>

namespace qv {

FilterRow::FilterRow(const QString& caption) : _row(new QHBoxLayout(this))
{
    _row->setContentsMargins(space::xs, 0, 0, 0);
    _row->setSpacing(space::xs);
    _row->addStretch();
    addCaption(caption);
}

void FilterRow::addCaption(const QString& caption)
{
    auto* label = add(new ElidedLabel(caption, Text::Small, color::muted));
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(caption) + metric::hairline);
}

void FilterRow::_add(QWidget* control)
{
    _row->insertWidget(_row->count() - 1, control);
}

DateRangeRow::DateRangeRow(const QString& startDate, const QString& endDate)
    : FilterRow("From: "), start(new DatePicker("Start Date", startDate)),
      end(new DatePicker("End Date", endDate))
{
    add(start);
    addCaption(" to ");
    add(end);
}

} // namespace qv
