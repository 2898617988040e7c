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

/// The failure for a reply that is not shaped as its call promises.
inline Response invalidResponse()
{
    return Responses::error("Invalid response.");
}

} // namespace qv
