/*
 * Looks up what the event form needs for a chosen account: its contacts, how many there are, and
 * its address. The list and the count build their WHERE clause from one shared helper, so a change
 * to which contacts qualify reaches both. Each method gives its query a callback that passes a
 * database error on or turns the rows into the answer.
 */
#include "models/EventOffers.h"

#include "database/Dbhandler.h"

namespace qv {
namespace {

Sql relatedContactsTest(LocalId account, const Value::Items& attending)
{
    Sql test("c.status = 1 AND (c.contact_accounts_id = ? OR c.contact_accounts_id IN "
             "(SELECT contact_accounts_id FROM contact_accounts_parents WHERE parents_id = ?))",
             {account, account});
    // With nobody attending, no test is added; ids 4 and 9 would add a NOT IN with those two.
    if (!attending.empty())
        test += Sql(" AND c.id NOT IN (%)").with({Sql::values(attending)});
    return test;
}

} // namespace

void EventOffers::getRelatedContacts(LocalId account, const Value::Items& attending,
                                     CallbackOf<QList<RelatedContact>> done) const
{
    // Text joined with NULL is NULL in SQL, so IFNULL keeps a label for a contact who lacks one
    // name. The space stays: a lone last name Diaz gives " Diaz".
    const Sql query = "SELECT c.id, IFNULL(c.first_name, '') || ' ' || IFNULL(c.last_name, '') label "
                      "FROM contacts c WHERE "
                      + relatedContactsTest(account, attending)
                      + " GROUP BY c.id ORDER BY c.last_name, c.first_name";
    const auto listed = [done](const ResponseOf<QueryResult>& found) {
        if (found.error)
            return done(found.outcome());
        QList<RelatedContact> contacts;
        for (const Value& row : found.data.rows)
            contacts.append({row["id"].integer(), row["label"].text()});
        done(Responses::of(contacts));
    };
    _db.aquery(query, listed, "EventOffers::getRelatedContacts");
}

void EventOffers::countRelatedContacts(LocalId account, const Value::Items& attending,
                                       CallbackOf<qint64> done) const
{
    // DISTINCT on the id matches the GROUP BY of the list, so both treat a contact as one.
    const Sql query =
        "SELECT COUNT(DISTINCT c.id) rcount FROM contacts c WHERE " + relatedContactsTest(account, attending);
    const auto counted = [done](const ResponseOf<QueryResult>& found) {
        if (found.error)
            return done(found.outcome());
        // An aggregate without GROUP BY yields one row even when nothing matches, so `first()` has
        // a count to read.
        done(Responses::of(found.data.first()["rcount"].integer()));
    };
    _db.aquery(query, counted, "EventOffers::countRelatedContacts");
}

void EventOffers::getAccountAddress(LocalId account, Callback done) const
{
    const auto read = [done](const ResponseOf<QueryResult>& found) {
        if (found.error)
            return done(found.outcome());
        done(found.data.numrows == 1 ? Responses::success(found.data.first())
                                     : Responses::error("Record not found."));
    };
    _db.aquery(
        {"SELECT address_1, address_2, city, state, zip FROM contact_accounts WHERE id = ?", {account}}, read,
        "EventOffers::getAccountAddress");
}

} // namespace qv
