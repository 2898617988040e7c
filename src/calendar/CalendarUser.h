#pragma once

#include "support/Dates.h"
#include "support/Value.h"

namespace qv {

/// Who asks, and when: what a calendar job takes along to the worker thread. Event times are stored on the
/// server's clock and shown on the user's.
struct CalendarUser {
    ServerId id = 0;
    TimeZone zone;
    /// The present on the user's clock, as "Y-m-d H:i:s": what today is to the user.
    QString now;
    /// The same present on the server's clock.
    QString serverTime;

    QString toServer(const QString& userTime) const { return convertDate(userTime, Shift::ToServer, zone); }
    QString fromServer(const Value& stored) const
    {
        return convertDate(stored.text(), Shift::FromServer, zone);
    }
    double secondsFromServer(const Value& stored) const
    {
        return convertDateToSeconds(stored.text(), Shift::FromServer, zone);
    }
    /// What stored times are compared with to tell the past from the future, and what a row is stamped with.
    QString serverNow() const { return serverTime; }
    /// `now` in the form of `userNow`, for `strtotime`: what a time on the user's clock counts from.
    QDateTime present() const
    {
        const QDate date = QDate::fromString(now.left(10), u"yyyy-MM-dd");
        const QTime time = QTime::fromString(now.mid(11), u"HH:mm:ss");
        return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : userNow(zone);
    }
};

/// The server's "no date and time".
inline constexpr char zeroDateTime[] = "0000-00-00 00:00:00";

} // namespace qv
