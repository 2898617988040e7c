#pragma once

#include <QDate>
#include <QString>

namespace qv {

/// A window of days as "Y-m-d" texts, both included. Empty texts match no day.
struct DateRange {
    QString start;
    QString end;

    static DateRange of(QDate start, QDate end);
    static DateRange monthOf(QDate day);

    bool operator==(const DateRange&) const = default;
};

/// The window of a saved list view: a named one such as "mtd", or for the type "range" the dates given.
struct ViewRange {
    QString type;
    /// The field that is tested.
    QString col;
    DateRange dates;
};

/// Empty for a type that is not known.
DateRange rangeToDates(const ViewRange& range, QDate today);

} // namespace qv
