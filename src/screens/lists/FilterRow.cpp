#include "screens/lists/FilterRow.h"

#include "widgets/controls/DatePicker.h"
#include "widgets/controls/FlowLayout.h"
#include "widgets/controls/Label.h"
#include "widgets/Context.h"

namespace qv {
namespace {

Label* captionLabel(const QString& caption)
{
    return new ElidedLabel(caption, Text::Small, color::muted);
}

} // namespace

FilterRow::FilterRow(const QString& caption)
{
    setLayout(new FlowLayout);
    layout()->setSpacing(injectContext().isPhone() ? space::xs : space::s);
    add(captionLabel(caption));
}

DateRangeRow::DateRangeRow(const QString& startDate, const QString& endDate)
    : FilterRow("From: "), start(new DatePicker("Start Date", startDate)), end(new DatePicker("End Date", endDate))
{
    add(start);
    add(captionLabel(" to "))->setContentsMargins(0, 0, space::xs, 0);
    add(end);
}

} // namespace qv
