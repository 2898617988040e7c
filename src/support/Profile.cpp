#include "support/Profile.h"

#include "support/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace qv {
namespace {

struct ZoneReading {
    TimeZone zone;
    QString problem;
};

ZoneReading readZone(const Value& tz)
{
    if (!tz.exists())
        return {};
    // Only a plain decimal number: a text that merely begins with one, such as "5.5.5", is not an offset.
    static const QRegularExpression number(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+)\s*$)");
    const QString offset = tz["offset"].text();
    const double hours = number.match(offset).hasMatch() ? offset.toDouble() : notANumber;
    const QString dst = tz["dst"].text().trimmed();
    const auto unreadable = [&](const char* what) {
        return ZoneReading{{},
                           QString("The profile's time zone %1 cannot be read (offset \"%2\", dst \"%3\"); "
                                   "times are shown on the server's clock")
                               .arg(what, offset, tz["dst"].text())};
    };
    if (!(hours >= -12 && hours <= 14))
        return unreadable("offset");
    if (dst != u"0" && dst != u"1")
        return unreadable("dst");
    return {{int(std::lround(hours * 60)), dst == u"1"}, {}};
}

} // namespace

QString Profile::fullName() const
{
    return (_record["first_name"].text() + ' ' + _record["last_name"].text()).trimmed();
}

TimeZone Profile::timeZone() const
{
    return readZone(_record["tz"]).zone;
}

QString Profile::timeZoneProblem() const
{
    return readZone(_record["tz"]).problem;
}

Value Profile::forLog() const
{
    return Value(_record).remove("pinData").remove("token").remove("password").remove("password2");
}

} // namespace qv
