/*
 * Converts a series pattern between a record and `SeriesConfig`, with one list of names serving
 * both directions.
 */
#include "calendar/SeriesConfig.h"

#include <algorithm>

namespace qv {
namespace {

// The order must be that of `Type`: `nameOf` uses the enum value as an index, and `typeNamed`
// turns a position back into the enum.
const QStringList typeNames{"None", "Daily", "Weekly", "Monthly", "Yearly"};

/// Small enough that no step of a series can overflow a date.
int smallCount(const Value& value)
{
    // A negative number becomes 0, and 250000 becomes 100000.
    return std::clamp(value.toInt(), 0, 100000);
}

} // namespace

SeriesConfig SeriesConfig::from(const Value& record)
{
    return {.type = typeNamed(record["type"].text()),
            .every = smallCount(record["every"]),
            .on_days = record["on_days"].text(),
            .on_type = record["on_type"].text(),
            .on_day = smallCount(record["on_day"]),
            .on_month = smallCount(record["on_month"]),
            .end = record["end"].text()};
}

Value SeriesConfig::toValue() const
{
    return Value::record({{"type", nameOf(type)},
                          {"every", every},
                          {"on_days", on_days},
                          {"on_type", on_type},
                          {"on_day", on_day},
                          {"on_month", on_month},
                          {"end", end}});
}

QString SeriesConfig::nameOf(Type type)
{
    return typeNames[int(type)];
}

SeriesConfig::Type SeriesConfig::typeNamed(const QString& name)
{
    // An unknown name has the position -1, which is raised to 0, the place of "None".
    return Type(std::max<qsizetype>(typeNames.indexOf(name), 0));
}

} // namespace qv
