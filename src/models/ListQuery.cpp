/*
 * Joins the clauses into a page statement and a count statement, and runs the count only when the
 * page read does not already reveal the total.
 */
#include "models/ListQuery.h"

#include "database/Transaction.h"

namespace qv {
namespace {

// Without items the keyword is dropped too, so no bare WHERE or ORDER BY is left behind.
Sql clause(const char* keyword, const std::vector<Sql>& items, const char* separator)
{
    const Sql joined = Sql::join(items, separator);
    return joined.isEmpty() ? joined : keyword + joined;
}

} // namespace

Sql ListQuery::pageStatement() const
{
    return clause("SELECT ", select, ", ") + " FROM " + from + clause(" ", labelJoins, " ")
           + clause(" WHERE ", tests, " AND ") + clause(" ORDER BY ", order, ", ")
           + Sql(" LIMIT ?, ?", {input.offset(), input.rpp});
}

Sql ListQuery::countStatement() const
{
    return "SELECT COUNT(*) FROM " + from + clause(" WHERE ", tests, " AND ");
}

ListResult ListQuery::read(Transaction& tx) const
{
    ListResult list{.data = tx.rows(pageStatement()), .opt = opt, .input = input};
    // A page that is not full ends the list, which spares a second pass over the table.
    const bool endsList = list.numrows() < input.rpp && (list.numrows() > 0 || input.offset() == 0);
    // With offset 40 and 20 rows a page, 7 rows give a total of 47 without a count. A full page
    // may have more behind it, and an empty page past the start does not tell where the list
    // ended, so both are counted.
    list.numresults = endsList ? input.offset() + list.numrows() : tx.scalar(countStatement()).integer();
    return list;
}

} // namespace qv
