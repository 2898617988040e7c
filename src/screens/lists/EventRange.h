#pragma once

#include <QDate>
#include <QString>

namespace qv {

/// The days that the events list covers, both included.
struct EventRange {
    enum class Span { Daily, Weekly, Monthly, Custom };

    Span span = Span::Daily;
    QDate start;
    QDate end;

    /// The day itself, its week from Sunday to Saturday, or its month.
    static EventRange around(QDate day, Span span);

    /// The day, week or month before and after. A custom range moves by one day. A single day under the span
    /// Monthly first widens to its month.
    EventRange previous() const;
    EventRange next() const;

    /// "Sun. 12/20/2026", "Dec. 20 - 26, 2026" or "Dec. 2026".
    QString title() const;

    bool operator==(const EventRange&) const = default;
};

} // namespace qv
