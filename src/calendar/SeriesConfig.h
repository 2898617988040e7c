#pragma once

#include "support/Value.h"

namespace qv {

/// The pattern of a recurring series. The members are named as the columns of `events_series`.
struct SeriesConfig {
    enum class Type { None, Daily, Weekly, Monthly, Yearly };

    Type type = Type::None;
    /// Days, weeks or months between dates. Daily with 0 means weekdays; otherwise 0 counts as 1.
    int every = 0;
    /// Weekly: weekday names joined by ",". Ordinal form: one weekday name, or "day".
    QString on_days;
    /// Ordinal form: "1st" to "4th", or "last".
    QString on_type;
    /// Monthly and Yearly: the day of the month; 0 chooses the ordinal form.
    int on_day = 0;
    /// Yearly: 1 to 12.
    int on_month = 0;
    /// The last moment of the series as a date text in the user's zone; empty for none.
    QString end;

    /// From a record with these members. A type that is not known is None.
    static SeriesConfig from(const Value& record);
    Value toValue() const;

    /// "None", "Daily", "Weekly", "Monthly" or "Yearly".
    static QString nameOf(Type type);
    static Type typeNamed(const QString& name);
};

} // namespace qv
