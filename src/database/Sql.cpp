/*
 * Keeps a statement's text and its parameters in step. Whoever adds, joins or fills pieces appends
 * their text and their values in the same order, so the n-th `?` belongs to the n-th value. Text
 * from a QString enters through trusted(), which name(), values() and number() use after preparing
 * it.
 */
#include "database/Sql.h"

namespace qv {

Sql::Sql(const char* text, Value::Items params) : _text(QString::fromUtf8(text)), _params(std::move(params))
{}

Sql Sql::name(const QString& identifier)
{
    // Backticks, because the engine reads an unknown name in double quotes as a text.
    // A NUL would end the statement early.
    return trusted('`' + QString(identifier).replace(u'`', QStringLiteral("``")).remove(QChar(0)) + '`');
}

Sql Sql::name(const QString& table, const QString& column)
{
    return name(table) + "." + name(column);
}

Sql Sql::value(Value value)
{
    return {"?", {std::move(value)}};
}

Sql Sql::values(Value::Items values)
{
    QString markers = QStringLiteral("?, ").repeated(qsizetype(values.size()));
    // Three values give "?, ?, ?, ", and the last two characters go. Without values the text is
    // empty and stays so.
    markers.chop(2);
    return trusted(std::move(markers), std::move(values));
}

Sql Sql::number(qint64 number)
{
    return trusted(QString::number(number));
}

Sql Sql::join(const std::vector<Sql>& pieces, const char* separator)
{
    Sql joined;
    for (const Sql& piece : pieces) {
        if (!piece.isEmpty() && !joined.isEmpty())
            joined += separator;
        joined += piece;
    }
    return joined;
}

Sql Sql::trusted(QString text, Value::Items params)
{
    Sql sql;
    sql._text = std::move(text);
    sql._params = std::move(params);
    return sql;
}

// "a = ? AND % AND b = ?" with {1, 2}, filled with "c = ?" and {3}, ends with the parameters 1, 3,
// 2. A `%` beyond the last piece stays as it is.
Sql Sql::with(const std::vector<Sql>& pieces) const
{
    Sql filled;
    auto piece = pieces.begin();
    auto param = _params.begin();
    for (const QChar character : _text) {
        if (character == u'%' && piece != pieces.end()) {
            filled += *piece++;
            continue;
        }
        filled._text += character;
        if (character == u'?' && param != _params.end())
            filled._params.push_back(*param++);
    }
    return filled;
}

Sql& Sql::operator+=(const Sql& piece)
{
    _text += piece._text;
    _params.insert(_params.end(), piece._params.begin(), piece._params.end());
    return *this;
}

} // namespace qv
