/*
 * Lines up an optional icon, a stretching label and an optional chevron in one row of fixed
 * height.
 */
#include "widgets/controls/IconRow.h"

#include "widgets/controls/Label.h"
#include "widgets/controls/Picture.h"

#include <QHBoxLayout>

namespace qv {

IconRow::IconRow(const QString& label, const QString& art, Leads leads, const QColor& tint)
    : Tappable(label), _line(new QHBoxLayout(this)), _label(new ElidedLabel(label))
{
    setFixedHeight(metric::row);
    _line->setContentsMargins(margins(space::m, 0));
    _line->setSpacing(space::s);
    if (!art.isEmpty()) {
        _line->addWidget(new Picture(art, tint, metric::icon));
        _label->setContentsMargins(space::xs, 0, 0, 0);
    }
    _line->addWidget(_label, 1);
    if (leads == Leads::Somewhere) {
        _line->addWidget(new Picture("decorator"));
    } else {
        // Mouse events pass to what lies beneath the row; Qt applies this to the row's children as
        // well.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
}

void IconRow::addTrailing(QWidget* widget)
{
    // Each widget goes directly after the label, so a later one stands to the left of an earlier
    // one.
    _line->insertWidget(_line->indexOf(_label) + 1, widget, 0, Qt::AlignVCenter);
}

} // namespace qv
