#include "screens/lists/FilterRow.h"

#include "widgets/Context.h"
#include "widgets/controls/DatePicker.h"
#include "widgets/controls/FlowLayout.h"
#include "widgets/controls/Label.h"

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
    // Without its closing blank: a phone has no pixel to spare beside two select boxes.
    Label* label = add(captionLabel(caption));
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(caption.trimmed()) + 1);
}

DateRangeRow::DateRangeRow(const QString& startDate, const QString& endDate)
    : FilterRow("From: "), start(new DatePicker("Start Date", startDate)),
      end(new DatePicker("End Date", endDate))
{
    add(start);
    add(captionLabel(" to "));
    add(end);
}

} // namespace qv
