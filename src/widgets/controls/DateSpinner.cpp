/*
 * Combines several wheels into one date or date and time picker. The wheels hold the whole state:
 * `setDateTime` turns a moment into wheel positions, `date` and `time` turn positions back.
 * Turning the month or year wheel refits the day wheel. In date mode the three time wheels are not
 * made and their pointers stay null.
 */
#include "widgets/controls/DateSpinner.h"

#include "widgets/controls/SpinnerWheel.h"
#include "widgets/style/Painting.h"
#include "widgets/style/Theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace qv {
namespace {

constexpr int hoursPerHalf = 12;
constexpr int longestMonth = 31;

QStringList numbers(int first, int last, int digits = 1)
{
    QStringList labels;
    for (int number = first; number <= last; ++number)
        labels.append(QString::number(number).rightJustified(digits, '0'));
    return labels;
}

// The C locale gives English names whatever the system's language.
QStringList monthNames(QLocale::FormatType format)
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(QLocale::c().monthName(month, format));
    return names;
}

} // namespace

DateSpinner::DateSpinner(const QDateTime& start, Mode mode)
{
    auto* wheels = new QHBoxLayout(this);
    wheels->setContentsMargins({});
    wheels->setSpacing(0);

    const bool withTime = mode == Mode::DateAndTime;
    _month = _addWheel("Month", monthNames(withTime ? QLocale::ShortFormat : QLocale::LongFormat), true);
    _day = _addWheel("Day", numbers(1, longestMonth), true);
    _year = _addWheel("Year", numbers(firstYear, lastYear), false);
    if (withTime) {
        // "12" comes first so that a position equals the hour modulo 12: 15:30 is position 3 with
        // PM, and 3 + 12 * 1 gives 15 again. Midnight is position 0 with AM, noon position 0 with
        // PM.
        _hour = _addWheel("Hour", QStringList{"12"} + numbers(1, hoursPerHalf - 1), true);
        _minute = _addWheel("Minute", numbers(0, 59, 2), true);
        _halfOfDay = _addWheel("AM/PM", {"AM", "PM"}, false);
    }
    connect(_month, &SpinnerWheel::indexChanged, this, &DateSpinner::_fitDaysToMonth);
    connect(_year, &SpinnerWheel::indexChanged, this, &DateSpinner::_fitDaysToMonth);
    // Comes after the connections, so that setting the start date already fits the day wheel.
    setDateTime(start);
}

QDate DateSpinner::date() const
{
    return {firstYear + _year->index(), _month->index() + 1, _day->index() + 1};
}

QTime DateSpinner::time() const
{
    return _hour ? QTime(_hour->index() + hoursPerHalf * _halfOfDay->index(), _minute->index()) : QTime(0, 0);
}

void DateSpinner::setDateTime(const QDateTime& moment)
{
    // Year and month go before the day: if the wheel still had February's 28 days, position 30 for
    // the 31st would not exist.
    _year->setIndex(moment.date().year() - firstYear);
    _month->setIndex(moment.date().month() - 1);
    _day->setIndex(moment.date().day() - 1);
    if (!_hour)
        return;
    _hour->setIndex(moment.time().hour() % hoursPerHalf);
    _minute->setIndex(moment.time().minute());
    _halfOfDay->setIndex(moment.time().hour() / hoursPerHalf);
}

void DateSpinner::paintEvent(QPaintEvent*)
{
    const int rowHeight = SpinnerWheel::rowHeight();
    QPainter painter(this);
    // The band marks the middle row: at a height of 200 with rows of 40 it starts at 80. Child
    // widgets paint after their parent, so the wheels' labels lie on top of it.
    paintRounded(painter, QRect(0, (height() - rowHeight) / 2, width(), rowHeight), metric::controlRadius,
                 color::brandTint);
}

SpinnerWheel* DateSpinner::_addWheel(const QString& name, const QStringList& labels, bool endless)
{
    auto* wheel = new SpinnerWheel(name, labels, endless);
    // The preferred width serves as the stretch factor, so wheels share spare room in proportion
    // to their labels. The cast relies on the constructor having installed the row layout first.
    static_cast<QHBoxLayout*>(layout())->addWidget(wheel, wheel->sizeHint().width());
    return wheel;
}

void DateSpinner::_fitDaysToMonth()
{
    // The first of the month exists in every month, so the date is valid whatever the day wheel
    // shows: February 2024 gives 29 labels, February 2023 gives 28.
    _day->setLabels(numbers(1, QDate(firstYear + _year->index(), _month->index() + 1, 1).daysInMonth()));
}

} // namespace qv
