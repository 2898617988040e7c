/*
 * Reads expenses for the list, the single record and the choice of months. For a list, the
 * screen's dates and search become a `ListQuery`; one transaction then reads the page and the
 * contact links of its rows, which are merged in memory. A single record takes two steps: the base
 * model reads the expense, then a batch reads its links and mileage, and the results are folded
 * into one record.
 */
#include "models/ExpensesModel.h"

#include "database/Dbhandler.h"
#include "database/FieldSelect.h"
#include "models/ListQuery.h"
#include "models/Predicates.h"
#include "support/Days.h"
#include "support/Numbers.h"
#include "support/Profile.h"

namespace qv {
namespace {

/// Goes on with a test of the expense's id, and ends with `byContactName`. A contact without a first or a
/// last name is still named by the other.
constexpr char contactLinks[] =
    "SELECT link.*, TRIM(IFNULL(c.first_name, '') || ' ' || IFNULL(c.last_name, ''))"
    " AS contact, c.contact_type"
    " FROM trans_contacts link JOIN contacts c ON c.id = link.contacts_id"
    " WHERE link.status = 1 AND link.expenses_id";
constexpr char byContactName[] = " ORDER BY c.first_name, c.last_name";

/// Invalid unless the text reads as a time after 1970 began. No text, or "now", is the user's `today`.
QDate readDate(const QString& text, QDate today)
{
    if (text.isEmpty() || text == u"now")
        return today;
    // Relative wording is counted from midnight of the user's own day, not from the current
    // moment.
    const double time = strtotime(text, QDateTime(today, QTime(0, 0), Qt::UTC));
    return time > 0 ? toDateTime(time).date() : QDate();
}

// Tries year to date, then a range, then a month. A range needs two readable ends, otherwise it
// falls through to `cycle`; an empty end is readable, since it means today. No value means that
// the list gets no date test and covers all dates.
std::optional<DateRange> listedDates(const Value& viewData, QDate today)
{
    const QString viewType = viewData["viewType"].text();
    if (viewType == u"ytd")
        return rangeToDates({.type = viewType}, today);
    const QDate start = readDate(viewData["start"].text(), today);
    const QDate end = readDate(viewData["end"].text(), today);
    if (viewType == u"range" && start.isValid() && end.isValid())
        return DateRange::of(start, end);
    const QString cycle = viewData["cycle"].text();
    // An empty `cycle` also ends up as this month, because `readDate` takes empty text for today.
    const QDate month = cycle == u"current" ? today : readDate(cycle, today);
    return month.isValid() ? std::optional(DateRange::monthOf(month)) : std::nullopt;
}

// The pattern is used as given, so any wildcards must already be in it. It is held against stored
// values: a date is matched in its database form, not as month/day/year, and an amount without its
// dollar sign.
Sql searchTest(const QString& pattern)
{
    if (pattern.isEmpty())
        return {};
    std::vector<Sql> tests;
    for (const char* column : {"date_of_expense", "amount", "category", "business_purpose"})
        tests.push_back(Sql::name("e", column) + Sql(" LIKE ?", {pattern}));
    return anyOf(tests);
}

ListQuery expensesQuery(const ListRequest& request, Paging input, const ListOptions& opt, QDate today)
{
    // The users join sits in `labelJoins`, which the count leaves out. That is right as long as it
    // neither drops nor multiplies rows: LEFT keeps an expense whose user is not found, with
    // `users_id` 0, and `qv_id` must be unique among users. The id as second sort key gives
    // expenses of the same day a fixed order, so that pages neither repeat nor skip one.
    const std::optional<DateRange> dates = listedDates(request.viewData, today);
    return {.select = {"e.id", "COALESCE(u.id, 0) AS users_id",
                       labelOf("u", {"first_name", "last_name"}) + " AS user",
                       "strftime('%m/%d/%Y', e.date_of_expense) AS date_of_expense", "e.amount", "e.category",
                       "e.business_purpose"},
            .from = "expenses e",
            .labelJoins = {"LEFT JOIN users u ON u.qv_id = e.users_id"},
            .tests = {"e.status = 1", searchTest(request.config.search.value_or(QString())),
                      dates ? isWithin("e.date_of_expense", *dates) : Sql()},
            .order = {"date(e.date_of_expense) DESC", "e.id DESC"},
            .input = input,
            .opt = opt};
}

/// The names, by local contact id, of the expense's contacts among `links`.
Value contactNames(const Rows& links, LocalId expense)
{
    Value names = Value::record();
    // The links may cover a whole page of expenses, so the rows of the others are passed over.
    // Names are keyed by contact, so two links to one contact give one entry.
    for (const Value& link : links) {
        if (link["expenses_id"].integer() == expense)
            names.set(link["contacts_id"].text(), link["contact"].text());
    }
    return names;
}

ListResult readExpenses(Transaction& tx, const ListQuery& query)
{
    ListResult list = query.read(tx);
    Value::Items ids;
    for (const Value& row : list.data)
        ids.push_back(row["id"]);
    // One query fetches the links for the whole page, where a query per row would cost as many
    // reads as there are expenses.
    const Rows links = tx.queryIn(Sql(contactLinks) + " IN", ids, byContactName).rows;
    for (Value& row : list.data) {
        // From here on the amount is display text and no longer a number to calculate with.
        row.set("amount", u'$' + number_format(row["amount"], 2));
        row.set("contacts", contactNames(links, row["id"].integer()));
    }
    return list;
}

Value withDetails(Value expense, LocalId id, const ResponseOf<QueryResult>& links, const QueryResult& mileage)
{
    // When the links cannot be read, the three contact members are left out, so a reader can tell
    // that from an expense with no contacts.
    if (!links.error) {
        const Value names = contactNames(links.data.rows, id);
        expense.set("contacts", names).set("contactsFull", Value::list(links.data.rows));
        // This counts names, hence distinct contacts, while `contactsFull` keeps each link row.
        expense.set("numAttendees", names.size());
    }
    for (const char* column : {"start", "end", "miles"})
        expense.set(column, mileage.numrows == 1 ? mileage.first()[column] : Value(0));
    return expense;
}

} // namespace

ExpensesModel::ExpensesModel(Dbhandler& db, Identity& identity) : StandardModel("expenses", db, identity)
{
    _hasViews = false;
    _opt.headers = {"date_of_expense", "amount", "category", "business_purpose", "contacts"};
    _opt.renderers = {{"contacts", CellKind::ExpenseContacts}};
}

void ExpensesModel::getList(ListRequest request, CallbackOf<ListResult> done)
{
    // The query is built before the transaction starts and is carried by copy, so later changes to
    // the paging or options do not affect a read under way.
    _db.transact([query = expensesQuery(request, input, _opt, profile().today())](
                     Transaction& tx) { return readExpenses(tx, query); },
                 guarded(&_callbacks, std::move(done)), "ExpensesModel::getList");
}

void ExpensesModel::getRecord(LocalId id, Callback done)
{
    const auto complete = [=, this](const Value& expense) { _addContactsAndMileage(id, expense, done); };
    StandardModel::getRecord(id, onSuccess(&_callbacks, done, complete));
}

void ExpensesModel::_addContactsAndMileage(LocalId id, const Value& expense, Callback done)
{
    // The names given here are the keys by which `answer` finds each result, so the two must
    // change together.
    Batch details;
    details.add("contacts", contactLinks + Sql(" = ?", {id}) + byContactName);
    details.add("mileage", {"SELECT * FROM expenses_mileage WHERE status = 1 AND expenses_id = ?", {id}});
    const auto answer = [=](const BatchResults& read) {
        done(Responses::success(withDetails(expense, id, read["contacts"], read["mileage"].data)));
    };
    _db.aqueries(details, onSuccess(&_callbacks, done, answer), false, "ExpensesModel::getRecord");
}

void ExpensesModel::getDefaultData(Callback done, const Value&)
{
    // The day and month have no leading zeros: 5 March 2031 is offered as 3/5/2031, where the list
    // would show 03/05/2031.
    done(Responses::success(Value::record({{"date_of_expense", pdate("n/j/Y", profile().today())}})));
}

void ExpensesModel::getExpenseMonths(CallbackOf<QList<QDate>> done)
{
    const auto answer = [done](const ResponseOf<QueryResult>& found) {
        if (found.error)
            return done(found.outcome());
        QList<QDate> months;
        for (const Value& row : found.data.rows) {
            // SQLite's `date` gives NULL for a stored date that it cannot read; that arrives as an
            // invalid date and is skipped.
            if (const QDate month = QDate::fromString(row["month"].text(), Qt::ISODate); month.isValid())
                months.append(month);
        }
        done(Responses::of(months));
    };
    // Each date is moved to the first of its month before DISTINCT, so expenses of 3 and 17 May
    // give one row. The ISO text sorts in date order.
    _db.aquery("SELECT DISTINCT date(date_of_expense, 'start of month') AS month"
               " FROM expenses WHERE status = 1 ORDER BY month DESC",
               guarded(&_callbacks, answer), "ExpensesModel::getExpenseMonths");
}

} // namespace qv
