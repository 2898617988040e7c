#include "service/Table.h"

#include "service/Database.h"

#include <algorithm>
#include <charconv>

namespace qvservice {

namespace {

Column::Kind kindOf(const Field& field)
{
    using enum Column::Kind;
    const std::string& dbtype = field.dbtype;
    if (dbtype.find("int(") != std::string::npos)
        return Integer;
    if (dbtype == "double" || dbtype == "float")
        return Real;
    if (dbtype.starts_with("decimal("))
        return Decimal;
    if (dbtype == "date")
        return Date;
    if (dbtype == "datetime" || dbtype == "timestamp")
        return DateTime;
    return dbtype == "json" ? Json : Text;
}

template <typename... Format>
std::string realText(const std::string& value, Format... format)
{
    double number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    char text[400];
    return {text, std::to_chars(text, std::end(text), number, format...).ptr};
}

int decimalsOf(const std::string& dbtype)
{
    const size_t comma = dbtype.find(',');
    return comma == std::string::npos ? 0 : std::stoi(dbtype.substr(comma + 1));
}

} // namespace

Column::Column(Field field) : Field(std::move(field)), kind(kindOf(*this)) {}

std::string Column::canonical(const std::string& value) const
{
    switch (kind) {
    case Kind::Integer: return std::to_string(std::strtoll(value.c_str(), nullptr, 10));
    case Kind::Real: return realText(value);
    case Kind::Decimal: return realText(value, std::chars_format::fixed, decimalsOf(dbtype));
    case Kind::Date: return value.empty() ? "0000-00-00" : value;
    case Kind::DateTime: return value.empty() ? "0000-00-00 00:00:00" : value;
    default: return value;
    }
}

std::string Column::length() const
{
    const size_t open = dbtype.find('(');
    if (open == std::string::npos || hasOptions())
        return {};
    return dbtype.substr(open + 1, dbtype.find(')') - open - 1);
}

bool Column::hasOptions() const
{
    return dbtype.starts_with("enum(") || dbtype.starts_with("set(");
}

const Column* Table::column(const std::string& columnName) const
{
    const auto found = std::ranges::find(columns, columnName, &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

std::string Table::columnList() const
{
    std::string list;
    for (const Column& each : columns)
        list += (list.empty() ? "" : ", ") + sqlName(each.name);
    return list;
}

std::string Table::qualifiedName() const
{
    return database == "account" ? name : database + "." + name;
}

} // namespace qvservice
