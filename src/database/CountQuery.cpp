#include "database/CountQuery.h"

#include <QRegularExpression>

namespace qv {

namespace {

/// The text with everything inside quotes blanked out, at its full length.
QString withoutQuoted(QString text)
{
    QChar quote;
    for (QChar& character : text) {
        if (!quote.isNull())
            quote = std::exchange(character, u' ') == quote ? QChar() : quote;
        else if (character == u'\'' || character == u'"' || character == u'`')
            quote = character;
    }
    return text;
}

/// The same for everything inside brackets, which leaves the statement's own clauses.
QString withoutNested(QString text)
{
    int depth = 0;
    for (QChar& character : text) {
        depth += int(character == u'(') - int(character == u')');
        if (depth > 0)
            character = u' ';
    }
    return text;
}

} // namespace

std::optional<Sql> getCountQuery(const Sql& select)
{
    static const QRegularExpression limit(R"(\bLIMIT\b)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ordering(R"(\bORDER\s+BY\b)", QRegularExpression::CaseInsensitiveOption);

    const QString unquoted = withoutQuoted(select.text());
    const QString clauses = withoutNested(unquoted);
    const qsizetype limitStart = clauses.indexOf(limit);
    if (limitStart < 0)
        return std::nullopt;

    // Sorting would only slow the count.
    const qsizetype orderStart = clauses.indexOf(ordering);
    const qsizetype end = orderStart < 0 ? limitStart : orderStart;
    Value::Items params = select.params();
    params.resize(size_t(unquoted.left(end).count(u'?')));
    return "SELECT COUNT(*) rcount FROM (" + Sql::trusted(select.text().left(end), std::move(params)) + ")";
}

} // namespace qv
