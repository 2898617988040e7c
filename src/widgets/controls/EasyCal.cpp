/*
 * Builds a month calendar from child widgets and replaces the months below its header whenever its
 * date, month count, events or size class is set. Each setter stores its value and calls
 * _rebuild(), which does nothing before the first build; that one waits for the Polish event, so
 * an owner can set everything up beforehand. During a build the state is Building, so a setter
 * called by a receiver of beforeDisplayChange stores its value without starting a build inside the
 * build. The arrows and the window's resizes come in through the same setters.
 */
#include "widgets/controls/EasyCal.h"

#include "support/Days.h"
#include "support/Identity.h"
#include "widgets/Context.h"
#include "widgets/controls/Card.h"
#include "widgets/controls/IconButton.h"
#include "widgets/controls/Label.h"
#include "widgets/style/Painting.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>

namespace qv {
namespace {

// The classes go by the window's pixels, and so do their sizes.
constexpr int mediumFrom = 500;
constexpr int largeFrom = 800;
constexpr QSize smallGrid{400, 310};

constexpr int daysInWeek = 7;
constexpr auto monthFormat = "F Y";
const QDate defaultDate(2011, 7, 1);

struct Measures {
    /// Of a day's name; negative for all.
    int letters;
    int cellSide;
};

// The array follows the order of EasyCal::Size, so a new size needs its entry at the same place.
// Medium is index 1 and gives three letters and cells of 50.
Measures measuresOf(EasyCal::Size size)
{
    constexpr Measures measures[] = {{2, 50}, {3, 50}, {-1, 70}};
    return measures[int(size)];
}

/// A day's number: on a disc when it is today, and over a dot when it is flagged.
class DayCell : public Label {
public:
    // Whether the day is today is settled once, here; a later build makes new cells and asks
    // again.
    DayCell(QDate day, int side, bool flagged)
        : Label(QString::number(day.day()), flagged ? Text::BodyStrong : Text::Body), _side(side),
          _isToday(day == injectContext().identity.profile.today()), _flagged(flagged)
    {
        theme::setStyleName(this, flagged ? "ecDay ecHasEventsFlag" : "ecDay");
        setAccessibleName(pdate("F j, Y", day) + (flagged ? ", has events" : ""));
        setAlignment(Qt::AlignCenter);
        setMaxLines(1);
        setMinimumHeight(side);
        setColor(_isToday ? color::onBrand : flagged ? color::brand : color::ink);
    }

    QSize sizeHint() const override { return {_side, _side}; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The marks go first, to lie under the number. Their painter ends with _paintMarks(),
        // because Label opens its own and a widget takes one painter at a time.
        _paintMarks();
        Label::paintEvent(event);
    }

private:
    void _paintMarks()
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QPointF middle = QRectF(rect()).center();
        const double radius = std::min({width(), height(), int(metric::row)}) * 0.47;
        painter.setBrush(_isToday ? color::brand : _flagged ? color::brandTint : color::none);
        painter.drawEllipse(middle, radius, radius);
        if (!_flagged)
            return;
        painter.setBrush(_isToday ? color::onBrand : color::brand);
        // The dot stays on the disc, as 0.68 + 0.11 is 0.79 of the radius. A cell of 50 by 50,
        // where metric::row is no smaller, has a radius of 23.5 and the dot's centre about 16
        // below the middle.
        painter.drawEllipse(middle + QPointF(0, radius * 0.68), radius * 0.11, radius * 0.11);
    }

    const int _side;
    const bool _isToday;
    const bool _flagged;
};

Label* monthLabel(const QString& text)
{
    auto* label = new ElidedLabel(text, Text::Heading);
    theme::setStyleName(label, "ecHeaderText");
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(metric::control);
    return label;
}

} // namespace

EasyCal::EasyCal() : _valueDate(defaultDate), _headerLabel(monthLabel({})), _months(new QVBoxLayout)
{
    theme::setStyleName(this, "easyCal");
    auto* area = new QVBoxLayout(this);
    area->setContentsMargins(margins(space::s));
    area->setSpacing(space::xs);
    area->addLayout(_buildHeader());
    area->addLayout(_months);
    area->addStretch();

    setSizeClass(determineSize());
    injectContext().window.installEventFilter(this);
}

// A bound belongs to the class above it: 499 gives Small, 500 gives Medium and 800 gives Large.
EasyCal::Size EasyCal::determineSize()
{
    const int width = injectContext().window.width();
    return width < mediumFrom ? Size::Small : width < largeFrom ? Size::Medium : Size::Large;
}

void EasyCal::setSizeClass(Size size)
{
    _size = size;
    setSizePolicy(size == Size::Large ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
    updateGeometry();
    _rebuild();
}

QString EasyCal::value() const
{
    return pdate(shownDay, _valueDate);
}

void EasyCal::setValue(QDate date)
{
    _valueDate = date.isValid() ? date : injectContext().identity.profile.today();
    _rebuild();
}

void EasyCal::setValue(const Value& date)
{
    setValue(date.isNumber() ? toDateTime(date.number() / 1000).date()
                             : readDay(date.text(), injectContext().identity.profile.today()));
}

void EasyCal::setNumberOfMonths(int months)
{
    // One month must remain, because building the first month is what fills the header.
    _numberOfMonths = std::max(months, 1);
    _rebuild();
}

void EasyCal::setEventData(const Value& eventData)
{
    _eventData = eventData;
    _rebuild();
}

QSize EasyCal::sizeHint() const
{
    const QSize measured = QWidget::sizeHint();
    return _size == Size::Small ? measured.expandedTo(smallGrid) : measured;
}

QLayout* EasyCal::_buildHeader()
{
    const auto arrow = [this](const char* art, const char* name, const char* styleName, int months) {
        auto* button = new IconButton(art, name);
        theme::setStyleName(button, styleName);
        // The step clears _months while this button is still handling its click. The button
        // survives because the header is not in that layout.
        connect(button, &IconButton::clicked, this, [this, months] { _step(months); });
        return button;
    };
    auto* row = new QHBoxLayout;
    row->addWidget(arrow("page_back", "Previous month", "ecArrowPrev", -1));
    row->addWidget(_headerLabel, 1);
    row->addWidget(arrow("page_next", "Next month", "ecArrowNext", 1));
    return row;
}

void EasyCal::_step(int months)
{
    // Starting from the first of the month makes value() a first day after each step. With July to
    // September on display, the next arrow shows August to October.
    setValue(firstOfMonth(_valueDate).addMonths(months));
}

void EasyCal::_rebuild()
{
    if (_state == State::Built)
        _buildDisplay();
}

void EasyCal::_buildDisplay()
{
    const bool isFirstBuild = std::exchange(_state, State::Building) == State::New;
    emit beforeDisplayChange();
    clearLayout(_months);
    for (int month = 0; month < _numberOfMonths; ++month)
        _buildMonth(firstOfMonth(_valueDate).addMonths(month), month == 0);
    // Set before loaded() is emitted, so that a setter called by its receiver builds again at
    // once.
    _state = State::Built;
    if (isFirstBuild)
        emit loaded();
}

/// The header names the first month, from which the arrows step; the others get a caption of their own.
void EasyCal::_buildMonth(QDate first, bool isFirst)
{
    if (isFirst)
        _headerLabel->setText(pdate(monthFormat, first));
    else
        _months->addWidget(monthLabel(pdate(monthFormat, first)));

    auto* grid = new QGridLayout;
    _months->addLayout(grid);
    grid->setSpacing(0);
    _addDayHeadings(*grid);
    // Row 0 holds the day names, so the days start from place 7. 1 July 2011, a Friday, gets 7 + 5
    // = 12, which is row 1, column 5; the 3rd gets 14 and opens row 2.
    int place = daysInWeek + weekdayOf(first);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1), ++place) {
        const bool flagged = _size == Size::Small && _eventData[pdate(dbDate, day)].size() > 0;
        grid->addWidget(new DayCell(day, measuresOf(_size).cellSide, flagged), place / daysInWeek,
                        place % daysInWeek, Qt::AlignCenter);
    }
}

void EasyCal::_addDayHeadings(QGridLayout& grid) const
{
    for (int weekday = 0; weekday < daysInWeek; ++weekday) {
        // A negative length makes left() keep the whole name.
        const QString name = DateFormat::weekdayName(weekday).left(measuresOf(_size).letters);
        auto* heading = new ElidedLabel(name, Text::Caption, color::muted);
        heading->setAlignment(Qt::AlignCenter);
        heading->setMinimumHeight(space::xl);
        grid.addWidget(heading, 0, weekday);
        grid.setColumnStretch(weekday, 1);
    }
}

bool EasyCal::event(QEvent* event)
{
    // Polish arrives before the widget is first shown. The state is checked so that another Polish
    // does not build again.
    if (event->type() == QEvent::Polish && _state == State::New)
        _buildDisplay();
    return QWidget::event(event);
}

bool EasyCal::eventFilter(QObject*, QEvent* event)
{
    // The window already has its new width when this event arrives.
    if (event->type() == QEvent::Resize)
        setSizeClass(determineSize());
    // False lets the window handle its own resize.
    return false;
}

void EasyCal::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRounded(painter, rect(), metric::cardRadius, color::card, color::hairline);
}

} // namespace qv
