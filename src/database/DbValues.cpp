#include "database/DbValues.h"

#include "database/TableModel.h"
#include "support/Json.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

namespace {

/// The usual text of a whole number, a minus sign perhaps and up to 18 digits, read without a copy.
std::optional<qint64> plainWhole(QStringView text)
{
    const bool isNegative = text.startsWith(u'-');
    const QStringView digits = text.mid(isNegative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    qint64 whole = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        whole = whole * 10 + (digit.unicode() - u'0');
    }
    return isNegative ? -whole : whole;
}

/// A finite number as it is; the number that a text of a sign, digits, commas and points starts with; else 0.
Value numberOf(const Value& value)
{
    if (value.isNumber())
        return std::isfinite(value.number()) ? value : Value(0);
    if (const std::optional<qint64> whole = plainWhole(value.text()))
        return *whole;

    const QString text = value.text().remove(u',');
    const QStringView digits = QStringView(text).mid(text.startsWith(u'-') ? 1 : 0);
    if (!std::ranges::all_of(digits, [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }))
        return 0;

    // A real number holds only 53 bits.
    bool isWhole = false;
    const qint64 whole = text.toLongLong(&isWhole);
    if (isWhole)
        return whole;
    const double real = Value(text).number();
    return std::isfinite(real) ? real : 0.0;
}

Value textOf(const Value& value)
{
    if (value.isText())
        return value;
    return value.isList() || value.isRecord() ? toEscapedJson(value) : value.text();
}

} // namespace

qint64 getNumber(const Value& value)
{
    return numberOf(value).integer();
}

double getFloat(const Value& value)
{
    return numberOf(value).number();
}

Encoding encodingOf(const TableModel& table, const Column& column)
{
    if (const FieldDefinition* field = table.qvmodel.field(column.name); field && field->type == u"date")
        return Encoding::Date;
    if (column.dataType == u"TEXT")
        return Encoding::Text;
    return column.isWholeNumber() ? Encoding::Integer : Encoding::Real;
}

Value getDbValue(Encoding encoding, const Value& value)
{
    switch (encoding) {
    case Encoding::Date: {
        const Value text = textOf(value);
        return text.text().isEmpty() || text.text() == u"0" ? Value("0000-00-00") : text;
    }
    case Encoding::Text: return textOf(value);
    case Encoding::Integer: return getNumber(value);
    case Encoding::Real: return getFloat(value);
    }
    Q_UNREACHABLE();
}

} // namespace qv
