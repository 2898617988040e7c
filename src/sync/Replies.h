#pragma once

#include "support/Dates.h"
#include "support/Response.h"

/// What the stages share in reading the server's replies.

namespace qv {

/// Whether the value is a map. The server writes an empty one as an empty list.
inline bool isMap(const Value& value)
{
    return value.isRecord() || (value.isList() && value.size() == 0);
}

inline bool isDateText(const Value& value)
{
    return parseDate(value.text()).d.isValid();
}

/// The seconds since a date of the server, which keeps a time zone of its own, for a user in `zone`.
inline double ageOf(const QString& serverDate, TimeZone zone)
{
    // The conversion drops the seconds.
    return now() - convertDateToSeconds(serverDate, Shift::FromServer, zone) - parseDate(serverDate).sec;
}

/// The failure for a reply that is not shaped as its call promises.
inline Response invalidResponse()
{
    return Responses::error("Invalid response.");
}

} // namespace qv
