#pragma once

#include <QLayout>
#include <QWidget>

namespace qv {

class DatePicker;

/// A caption and the controls that follow it, above a list. It wraps where it must.
class FilterRow : public QWidget {
    Q_OBJECT
public:
    explicit FilterRow(const QString& caption);

    template <class Widget>
    Widget* add(Widget* control)
    {
        layout()->addWidget(control);
        return control;
    }
};

/// "From:" one date "to" another.
class DateRangeRow : public FilterRow {
public:
    DateRangeRow(const QString& startDate, const QString& endDate);

    DatePicker* const start;
    DatePicker* const end;
};

} // namespace qv
