/*
 * Paints a rounded panel behind a column of widgets. The margins and spacing set in the
 * constructor leave the gaps in which the border and the lines between rows show.
 */
#include "widgets/controls/Card.h"

#include "widgets/style/Painting.h"
#include "widgets/style/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

#include <memory>

namespace qv {

Card::Card(Content content) : _content(content), _column(new QVBoxLayout(this))
{
    const bool padded = content == Content::Padded;
    _column->setContentsMargins(margins(padded ? space::m : metric::hairline));
    _column->setSpacing(padded ? space::s : metric::hairline);
}

void Card::_add(QWidget* widget)
{
    _column->addWidget(widget);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRounded(painter, rect(), metric::cardRadius, color::card, color::hairline);
    if (_content != Content::Rows)
        return;
    bool first = true;
    for (int index = 0; index < _column->count(); ++index) {
        const QLayoutItem* row = _column->itemAt(index);
        // Empty items are passed over before `first` is used up, so the line is left out above the
        // first row that shows, even if hidden rows precede it.
        if (row->isEmpty() || std::exchange(first, false))
            continue;
        const int top = row->geometry().top() - metric::hairline;
        painter.fillRect(space::m, top, width() - space::m, metric::hairline, color::hairline);
    }
}

void clearLayout(QLayout* layout)
{
    // `takeAt` hands over ownership, so the pointer frees each item, nested layouts included; null
    // ends the loop.
    while (const std::unique_ptr<QLayoutItem> item{layout->takeAt(0)}) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (item->layout()) {
            clearLayout(item->layout());
        }
    }
}

} // namespace qv
