#include "support/Profile.h"

#include <algorithm>

namespace qv {

QString Profile::fullName() const
{
    return (_record["first_name"].text() + ' ' + _record["last_name"].text()).trimmed();
}

TimeZone Profile::timeZone() const
{
    const Value& zone = _record["tz"];
    if (!zone["offset"].exists())
        return {};
    return {std::clamp(zone["offset"].toInt(), -24, 24), zone["dst"].toInt() == 1};
}

Value Profile::forLog() const
{
    return Value(_record).remove("pinData").remove("token").remove("password").remove("password2");
}

} // namespace qv
