/*
 * Builds tests that can be nested freely, because each combination is parenthesised and an OR
 * group keeps its meaning inside an AND.
 */
#include "models/Predicates.h"

namespace qv {
namespace {

Sql parenthesised(const Sql& test)
{
    return test.isEmpty() ? test : "(" + test + ")";
}

} // namespace

Sql allOf(const std::vector<Sql>& tests)
{
    return parenthesised(Sql::join(tests, " AND "));
}

Sql anyOf(const std::vector<Sql>& tests)
{
    return parenthesised(Sql::join(tests, " OR "));
}

Sql isOneOf(const Sql& expression, const Value::Items& values)
{
    // An empty list lifts the restriction; it does not mean that nothing matches.
    return values.empty() ? Sql() : expression + " IN (" + Sql::values(values) + ")";
}

Sql isWithin(const Sql& expression, const DateRange& range)
{
    return Sql("date(%) BETWEEN date(?) AND date(?)", {range.start, range.end}).with({expression});
}

} // namespace qv
