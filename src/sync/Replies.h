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

/// The seconds since a date of the server. Neither the user's zone nor the device's bears on it.
inline double ageOf(const QString& serverDate)
{
    return now() - serverTimeToSeconds(serverDate);
}

/// The failure for a reply that is not shaped as its call promises.
inline Response invalidResponse()
{
    return Responses::error("Invalid response.");
}

} // namespace qv
