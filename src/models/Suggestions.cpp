#include "models/Suggestions.h"

#include "database/FieldSelect.h"
#include "models/Predicates.h"

namespace qv {
namespace {

constexpr int maxSuggestions = 1000;

/// Relations to users hold server ids.
Sql valueColumn(const QString& table)
{
    return table == u"users" ? "qv_id" : "id";
}

Sql isLive(const QString& table)
{
    return table == u"users" ? "status = 2" : "status = 1";
}

/// Any other term begins the joined label only when it begins the first field, so that dear test can be
/// spared.
bool maySpanFields(const QString& term)
{
    return term.isEmpty() || term.contains(u' ') || term.contains(u'%') || term.contains(u'_');
}

} // namespace

Sql suggestionsQuery(const QString& table, const QStringList& fields, const QString& term)
{
    const Sql matches(" LIKE ?", {term + u'%'});
    const Sql label = labelOf(table, fields);
    std::vector<Sql> tests;
    std::vector<Sql> order;
    for (const QString& field : fields) {
        tests.push_back(Sql::name(table, field) + matches);
        order.push_back("LOWER(" + Sql::name(table, field) + ")");
    }
    if (fields.size() > 1 && maySpanFields(term))
        tests.push_back(label + matches);
    return Sql("SELECT % AS value, qv_id, % AS label FROM % WHERE % AND % ORDER BY % LIMIT %")
        .with({valueColumn(table), label, Sql::name(table), isLive(table), anyOf(tests),
               Sql::join(order, ", "), Sql::number(maxSuggestions)});
}

Sql labelQuery(const QString& table, const QStringList& fields, qint64 value)
{
    return Sql("SELECT % FROM % WHERE % = ?", {value})
        .with({labelOf(table, fields), Sql::name(table), valueColumn(table)});
}

} // namespace qv
