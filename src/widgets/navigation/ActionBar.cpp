/*
 * Lays out a bar of three parts by hand: two side holders, whose own rows keep their contents in
 * order, and a title between them. There is no layout on the bar itself, so _place() sets all
 * three geometries. It runs on a resize, on a layout request from the contents, and when the title
 * alignment changes.
 */
#include "widgets/navigation/ActionBar.h"

#include "widgets/controls/Card.h"
#include "widgets/controls/Label.h"

#include <QEvent>
#include <QHBoxLayout>

namespace qv {
namespace {

constexpr double largestLeftShare = 0.4;
/// Of a title on two lines, so that the lines come out about equal.
constexpr double firstLineShare = 0.62;

QWidget* newSide(QWidget* bar)
{
    auto* side = new QWidget(bar);
    auto* row = new QHBoxLayout(side);
    row->setContentsMargins(margins(dp(6), 0));
    row->setSpacing(0);
    return side;
}

} // namespace

ActionBar::ActionBar()
    : _left(newSide(this)), _title(new ElidedLabel({}, Text::Heading, color::onBrand)), _right(newSide(this))
{
    theme::setStyleName(this, "actionBar");
    setFixedHeight(metric::bar);
    _title->setParent(this);
    _title->setAlignment(Qt::AlignCenter);
}

QString ActionBar::title() const
{
    return _title->text();
}

void ActionBar::setTitle(const QString& title)
{
    _title->setText(title);
}

void ActionBar::setTitleAlign(Qt::AlignmentFlag alignment)
{
    _titleAlign = alignment;
    _place();
}

void ActionBar::setNavigationContent(QWidget* element)
{
    clearLayout(_left->layout());
    _left->layout()->addWidget(element);
}

void ActionBar::addActionContent(QWidget* element)
{
    _right->layout()->addWidget(element);
}

bool ActionBar::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        _place();
    return QWidget::event(event);
}

void ActionBar::_place()
{
    const int left = std::min(_left->sizeHint().width(), int(width() * largestLeftShare));
    // The left side is served first, up to its share, and the right side gets at most what
    // remains, so `room` never drops below zero.
    const int right = std::min(_right->sizeHint().width(), width() - left);
    const int room = width() - left - right;
    // A long title, such as a range of dates, is set smaller and on two lines rather than cut.
    const bool fits = QFontMetrics(theme::font(Text::Heading)).horizontalAdvance(_title->text()) < room;
    // True only when the wrapping disagrees with what the text needs. The test above measures in
    // the heading font, not the label's current one; otherwise the smaller font could seem to fit
    // and switch the title back.
    if (fits == _title->wordWrap()) {
        _title->setFont(theme::font(fits ? Text::Heading : Text::SmallStrong));
        _title->setMaxLines(fits ? 1 : 2);
    }
    const int oneLine = _title->sizeHint().width();
    const int title = oneLine <= room ? oneLine : std::min(int(oneLine * firstLineShare), room);
    const int wanted = _titleAlign == Qt::AlignLeft ? left + space::xs : (width() - title) / 2;
    _left->setGeometry(0, 0, left, height());
    // In a bar 400 wide with sides of 120 and 60, a title of 200 wants to start at 100 but is
    // moved to 120. The title is never wider than `room`, which keeps the lower bound of the clamp
    // from passing the upper one.
    _title->setGeometry(std::clamp(wanted, left, width() - right - title), 0, title, height());
    _right->setGeometry(width() - right, 0, right, height());
}

} // namespace qv
