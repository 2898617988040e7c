#pragma once

#include <QDateTime>
#include <QWidget>

namespace qv {

class SpinnerWheel;

/// Picks a date, or a date and a time, on wheels named "Month", "Day", "Year", "Hour", "Minute" and "AM/PM".
/// The day wheel follows the length of the chosen month.
class DateSpinner : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Date, DateAndTime };

    static constexpr int firstYear = 1900;
    static constexpr int lastYear = 2100;

    explicit DateSpinner(const QDateTime& start, Mode mode = Mode::Date);

    /// What the wheels show now, even while one still turns.
    QDate date() const;
    /// Midnight in the mode `Date`.
    QTime time() const;
    /// A year that the wheel lacks becomes the nearest that it has.
    void setDateTime(const QDateTime& moment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SpinnerWheel* _addWheel(const QString& name, const QStringList& labels, bool endless);
    void _fitDaysToMonth();

    SpinnerWheel* _month = nullptr;
    SpinnerWheel* _day = nullptr;
    SpinnerWheel* _year = nullptr;
    SpinnerWheel* _hour = nullptr;
    SpinnerWheel* _minute = nullptr;
    SpinnerWheel* _halfOfDay = nullptr;
};

} // namespace qv
