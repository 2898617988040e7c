/*
 * Joins a row's street, city, state and zip into one line for a map search, dropping blank parts
 * before any separator is placed.
 */
#include "models/AddressText.h"

namespace qv {
namespace {

QString joinPresent(QStringList parts, const QString& separator)
{
    for (QString& part : parts)
        part = part.trimmed();
    // Works only after the trimming above: a part of nothing but spaces is empty by now.
    parts.removeAll(QString());
    return parts.join(separator);
}

QString withTown(const QString& street, const Value& row)
{
    const QString region = joinPresent({row["state"].text(), row["zip"].text()}, " ");
    return joinPresent({street, row["city"].text(), region}, ", ");
}

} // namespace

QString buildAddressString(const Value& row)
{
    return withTown(joinPresent({row["address_1"].text(), row["address_2"].text()}, " "), row);
}

QString buildEventAddressString(const Value& row)
{
    return withTown(row["address_1"].text(), row);
}

} // namespace qv
