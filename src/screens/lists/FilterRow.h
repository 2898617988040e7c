#pragma once

#include <QWidget>

class QHBoxLayout;

namespace qv {

class DatePicker;

/// A line of captions and controls above a list, gathered at the left.
class FilterRow : public QWidget {
    Q_OBJECT
public:
    explicit FilterRow(const QString& caption);

    void addCaption(const QString& caption);
    template <class Widget>
    Widget* add(Widget* control)
    {
        _add(control);
        return control;
    }

private:
    void _add(QWidget* control);

    QHBoxLayout* _row;
};

/// "From:" one date "to" another.
class DateRangeRow : public FilterRow {
public:
    DateRangeRow(const QString& startDate, const QString& endDate);

    DatePicker* const start;
    DatePicker* const end;
};

} // namespace qv
