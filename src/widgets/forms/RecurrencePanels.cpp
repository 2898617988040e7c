/*
 * Builds the panels that turn a stored recurrence into controls and back into a record.
 * `newRecurrencePanel` picks the class; each constructor fills its controls and checks the option
 * that the stored members imply. Later `settings` reads the checked option alone, while `problem`
 * reports input that is still missing. Panels with two options tell them apart by a member of the
 * configuration: `every` for days, `on_type` for months and years.
 */
#include "widgets/forms/RecurrencePanels.h"

#include "support/DateFormat.h"
#include "widgets/controls/FlowLayout.h"
#include "widgets/controls/ISelectBox.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/SimpleTextInput.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace qv {
namespace {

constexpr Dp intervalWidth{50};
constexpr int shortInterval = 2;
constexpr int longestMonth = 31;

QStringList weekdayNames()
{
    QStringList names;
    for (int weekday = 0; weekday < 7; ++weekday)
        names.append(DateFormat::weekdayName(weekday));
    return names;
}

ISelectBox* newSelect(const QString& title, const Choices& items, const Value& chosen)
{
    ISelectBox* box = SelectBoxFactory::newItem(0, title);
    box->setDataProvider(items);
    box->setSelectedValue(chosen);
    return box;
}

ISelectBox* dayOfMonthSelect(int chosen)
{
    Choices days;
    // The text is what shows and the number is what gets stored, so `selectedValue` gives an
    // integer that fits `on_day`.
    for (int day = 1; day <= longestMonth; ++day)
        days.append({QString::number(day), day});
    return newSelect("Day of the Month", days, chosen);
}

ISelectBox* monthSelect(int chosen)
{
    Choices months;
    for (int month = 1; month <= 12; ++month)
        months.append({DateFormat::monthName(month), month});
    return newSelect("Month", months, chosen);
}

/// A word and its control, which a row never breaks apart.
QWidget* phrase(QWidget* first, QWidget* second)
{
    auto* both = new QWidget;
    auto* row = new QHBoxLayout(both);
    row->setContentsMargins({});
    row->setSpacing(space::s);
    row->addWidget(first);
    row->addWidget(second);
    return both;
}

FlowLayout* flowOf(const QList<QWidget*>& controls)
{
    auto* flow = new FlowLayout;
    for (QWidget* control : controls)
        flow->addWidget(control);
    return flow;
}

/// The number of days, weeks or months from one date to the next.
class IntervalInput : public SimpleTextInput {
public:
    IntervalInput(const QString& unit, int every) : SimpleTextInput("Number of " + unit), _unit(unit)
    {
        setFixedWidth(intervalWidth);
        setAlignment(Qt::AlignCenter);
        setInputMethodHints(Qt::ImhDigitsOnly);
        // Filled here because `keepShort` measures the text: an interval of 120 gets room for
        // three digits, one of 4 for two.
        setText(QString::number(every));
    }

    /// A stored interval that is longer must not be cut by merely being opened.
    void keepShort() { setMaxLength(std::max(shortInterval, int(text().size()))); }

    /// Absent unless the text is a number of one to three digits, and nothing else.
    Value every() const
    {
        // "12" gives 12, while "", "1234" and "-3" give an absent value, which `problem` then
        // reports.
        static const QRegularExpression interval("^[0-9]{1,3}$");
        return interval.match(text()).hasMatch() ? Value(text().toInt()) : Value();
    }

    QString problem() const
    {
        return every().exists() ? QString() : "Please enter the number of " + _unit + " between recurrences.";
    }

private:
    const QString _unit;
};

/// Names a day by its place in the month: "last" "Friday".
struct OrdinalDay {
    // The boxes are created without a place of their own; the panel that holds this struct must
    // put them into one of its rows.
    explicit OrdinalDay(const SeriesConfig& shown)
        : ordinal(
            newSelect("Place in the Month", choicesOf({"1st", "2nd", "3rd", "4th", "last"}), shown.on_type)),
          kind(newSelect("Day", choicesOf(QStringList("day") + weekdayNames()), shown.on_days))
    {}

    Value settings() const
    {
        // "last" with "day" means the last day of the month, whatever its weekday.
        return Value::record({{"on_type", ordinal->text()}, {"on_days", kind->text()}});
    }

    ISelectBox* ordinal;
    ISelectBox* kind;
};

// Here `every` also selects the option: 0 stands for every weekday, a positive number for an
// interval in days.
class DailyPanel : public RecurrencePanel {
public:
    // When weekdays are stored, `every` is 0; the input then offers 1 instead.
    explicit DailyPanel(const SeriesConfig& shown)
        : _interval(new IntervalInput("days", std::max(shown.every, 1)))
    {
        _addOption("Every weekday");
        _byInterval = _addOption("Every ", {phrase(_interval, new ElidedLabel("day(s)"))});
        // For 0 this changes nothing, and the weekday option stays checked because `_addOption`
        // checks a panel's first one.
        _byInterval->setChecked(shown.every > 0);
    }

    Value settings() const override
    {
        return Value::record({{"every", _byInterval->isChecked() ? _interval->every() : 0}});
    }

    QString problem() const override { return _byInterval->isChecked() ? _interval->problem() : QString(); }

private:
    IntervalInput* _interval;
    QRadioButton* _byInterval;
};

// Needs both an interval and at least one weekday; the days are stored as their names, joined by
// commas.
class WeeklyPanel : public RecurrencePanel {
public:
    // No days means that there is no weekly recurrence to show, as when the event has another
    // type, so the interval starts at 1.
    explicit WeeklyPanel(const SeriesConfig& shown)
        : _interval(new IntervalInput("weeks", shown.on_days.isEmpty() ? 1 : shown.every))
    {
        _interval->keepShort();
        _addRow({new ElidedLabel("Every "), phrase(_interval, new ElidedLabel("week(s) on"))});

        QList<QWidget*> tiles;
        int widest = 0;
        for (const QString& name : weekdayNames()) {
            auto* day = new QCheckBox(name, this);
            day->setChecked(shown.on_days.contains(name));
            // The widest name sets the width of all the boxes, so that they line up in columns
            // when the row wraps.
            widest = std::max(widest, day->sizeHint().width());
            tiles.append(day);
        }
        for (QWidget* tile : tiles)
            tile->setFixedWidth(widest);
        _addRow(tiles);
    }

    Value settings() const override
    {
        return Value::record({{"every", _interval->every()}, {"on_days", _tickedDays().join(',')}});
    }

    QString problem() const override
    {
        // The interval comes first: when both are missing, the user is asked for the number of
        // weeks, and for a day only once that number is valid.
        if (_interval->every().exists() && _tickedDays().isEmpty())
            return "Please select at least 1 day of the week for the recurrence.";
        return _interval->problem();
    }

private:
    QStringList _tickedDays() const
    {
        QStringList names;
        // Children are found in the order in which they were created, so the names come in weekday
        // order, however the user ticked them.
        for (const QCheckBox* day : findChildren<QCheckBox*>()) {
            if (day->isChecked())
                names.append(day->text());
        }
        return names;
    }

    IntervalInput* _interval;
};

// Repeats either on a numbered day at a chosen interval or on an ordinal day of every month.
class MonthlyPanel : public RecurrencePanel {
public:
    explicit MonthlyPanel(const SeriesConfig& shown)
        : _day(dayOfMonthSelect(shown.on_day)),
          _interval(new IntervalInput("months", shown.on_day > 0 ? shown.every : 1)), _ordinalDay(shown)
    {
        _interval->keepShort();
        _byNumber = _addOption(
            "On day ", {_day, new ElidedLabel("of every"), phrase(_interval, new ElidedLabel("month(s)"))});
        // Checking this option unchecks the first. Without a stored `on_type`, the numbered day
        // stays chosen.
        _addOption("On the ", {_ordinalDay.ordinal, _ordinalDay.kind})->setChecked(!shown.on_type.isEmpty());
    }

    Value settings() const override
    {
        if (_byNumber->isChecked())
            return Value::record({{"every", _interval->every()}, {"on_day", _day->selectedValue()}});
        // This option has no input for an interval, so it is always monthly: "last" and "Friday"
        // give `on_type` "last", `on_days` "Friday" and `every` 1.
        return _ordinalDay.settings().set("every", 1);
    }

    // An unfinished interval must not hold up the ordinal option, which does not use it.
    QString problem() const override { return _byNumber->isChecked() ? _interval->problem() : QString(); }

private:
    ISelectBox* _day;
    IntervalInput* _interval;
    OrdinalDay _ordinalDay;
    QRadioButton* _byNumber;
};

// Has nothing to type in, so the inherited `problem`, which is always empty, will do. Both options
// store `on_month`, but each has its own month box.
class YearlyPanel : public RecurrencePanel {
public:
    // The stored month goes to the box of the stored option and the other starts at 1. With
    // `on_type` "2nd" and `on_month` 5, `_ordinalMonth` shows the fifth month and `_month` the
    // first.
    explicit YearlyPanel(const SeriesConfig& shown)
        : _month(monthSelect(shown.on_type.isEmpty() ? shown.on_month : 1)),
          _day(dayOfMonthSelect(shown.on_day)), _ordinalDay(shown),
          _ordinalMonth(monthSelect(shown.on_type.isEmpty() ? 1 : shown.on_month))
    {
        _byDate = _addOption("On every ", {_month, _day});
        _addOption("On the ",
                   {_ordinalDay.ordinal, _ordinalDay.kind, phrase(new ElidedLabel("of "), _ordinalMonth)})
            ->setChecked(!shown.on_type.isEmpty());
    }

    Value settings() const override
    {
        if (_byDate->isChecked())
            return Value::record({{"on_month", _month->selectedValue()}, {"on_day", _day->selectedValue()}});
        return _ordinalDay.settings().set("on_month", _ordinalMonth->selectedValue());
    }

private:
    ISelectBox* _month;
    ISelectBox* _day;
    OrdinalDay _ordinalDay;
    ISelectBox* _ordinalMonth;
    QRadioButton* _byDate;
};

} // namespace

RecurrencePanel::RecurrencePanel() : _rows(new QVBoxLayout(this))
{
    _rows->setContentsMargins({});
    _rows->setSpacing(space::l);
}

void RecurrencePanel::_addRow(const QList<QWidget*>& controls)
{
    _rows->addLayout(flowOf(controls));
}

QRadioButton* RecurrencePanel::_addOption(const QString& text, const QList<QWidget*>& controls)
{
    // Must be read before the new row is added. It counts every row, so an option placed after a
    // plain row would not be checked.
    const bool isFirst = _rows->count() == 0;
    // Radio buttons exclude one another only among children of the same parent, so all of them
    // belong to the panel itself, not to a widget for each row.
    auto* option = new QRadioButton(text, this);
    option->setChecked(isFirst);

    auto* row = new QHBoxLayout;
    row->setSpacing(space::xs);
    // Level with the first line of its controls.
    auto* head = new QHBoxLayout;
    // The strut makes the head at least as tall as a control. With the top alignment below, the
    // button stays beside the first line when the controls wrap.
    head->addStrut(metric::control);
    head->addWidget(option);
    row->addLayout(head);
    row->setAlignment(head, Qt::AlignTop);
    row->addLayout(flowOf(controls), 1);
    _rows->addLayout(row);
    return option;
}

RecurrencePanel* newRecurrencePanel(SeriesConfig::Type type, const SeriesConfig& shown)
{
    // Types share members such as `every` and `on_day`, so a panel of another type gets a blank
    // configuration; otherwise the day of a yearly event would turn up in the monthly panel.
    const SeriesConfig own = shown.type == type ? shown : SeriesConfig();
    switch (type) {
    case SeriesConfig::Type::Daily: return new DailyPanel(own);
    case SeriesConfig::Type::Weekly: return new WeeklyPanel(own);
    case SeriesConfig::Type::Monthly: return new MonthlyPanel(own);
    case SeriesConfig::Type::Yearly: return new YearlyPanel(own);
    case SeriesConfig::Type::None: break;
    }
    return new RecurrencePanel;
}

} // namespace qv
