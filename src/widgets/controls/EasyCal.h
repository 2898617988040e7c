#pragma once

#include "support/Value.h"

#include <QDate>
#include <QWidget>

class QGridLayout;
class QVBoxLayout;

namespace qv {

class Label;

/// A month calendar: the month's name between two arrows, the day names from Sunday on, and a cell for each
/// day. It is built when it is first shown, and again after every change and every resize of the window.
class EasyCal : public QWidget {
    Q_OBJECT
public:
    /// Decides the day names and the size of the cells. Only a small grid flags its days with events.
    enum class Size { Small, Medium, Large };

    EasyCal();

    /// The class that suits the window's width.
    static Size determineSize();
    Size sizeClass() const { return _size; }
    /// Holds until the window is resized.
    void setSizeClass(Size size);

    /// A day of the first month on display, as month/day/year.
    QString value() const;
    void setValue(QDate date);
    /// From a date text or from milliseconds since 1970. What is no date gives today.
    void setValue(const Value& date);

    /// How many months in a row are shown.
    void setNumberOfMonths(int months);
    /// A record of "Y-m-d" to the list of that day's events.
    void setEventData(const Value& eventData);

    QSize sizeHint() const override;

signals:
    /// Before every build. What a receiver sets here is part of that build.
    void beforeDisplayChange();
    /// After the first build.
    void loaded();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class State { New, Building, Built };

    QLayout* _buildHeader();
    void _step(int months);
    void _rebuild();
    void _buildDisplay();
    void _buildMonth(QDate first, bool isFirst);
    void _addDayHeadings(QGridLayout& grid) const;

    State _state = State::New;
    Size _size = Size::Small;
    QDate _valueDate;
    int _numberOfMonths = 1;
    Value _eventData;
    Label* _headerLabel;
    QVBoxLayout* _months;
};

} // namespace qv
