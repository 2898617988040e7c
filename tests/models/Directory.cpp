/*
 * Builds the small database that the model tests share and offers helpers to list its contacts.
 * The constructor makes the tables first and fills them afterwards, and the rows get their local
 * ids in the order of insertion. The link rows and the tests rely on those ids, so a new row
 * belongs at the end of its list. A test asks for a list through the contacts model, and the
 * helpers wait for the reply and join one column into a text that is easy to compare.
 */
#include "Directory.h"

#include "support/Texts.h"

namespace qv {
namespace {

constexpr char userFields[] = R"j({
    "first_name": {}, "last_name": {}, "accounts_id": {"dbtype": "int(11)"}, "regions_id": {"dbtype": "int(11)"},
    "offices_id": {"dbtype": "int(11)"}, "business_lines_id": {"dbtype": "int(11)"}})j";

// Contacts and expenses name their user by qv_id, such as 102 for Sam, and not by the local id.
// Status 0 marks a deleted row.
constexpr char users[] = R"([
    {"qv_id": 101, "status": 2, "first_name": "Pat", "last_name": "Lane", "accounts_id": 1, "regions_id": 1},
    {"qv_id": 102, "status": 2, "first_name": "Sam", "last_name": "Reed", "accounts_id": 1, "regions_id": 2},
    {"qv_id": 103, "status": 1, "first_name": "Kim", "last_name": "Voss", "accounts_id": 1, "offices_id": 7},
    {"qv_id": 104, "status": 0, "first_name": "Lee", "last_name": "Gone", "accounts_id": 1, "regions_id": 2}])";

// The fields cover the cases that a list must tell apart: a caption under "label", under "display"
// or missing, a "None" type, numbers, sets, dates, and relations whose table name carries a
// prefix.
constexpr char contactFields[] = R"j({
    "id": {"label": "ID", "type": "None", "primary": "1", "dbtype": "int(11)"},
    "status": {"type": "None", "dbtype": "tinyint(1)"},
    "first_name": {"label": "First Name", "type": "text", "dbtype": "varchar(50)"},
    "last_name": {"display": "Last Name", "type": "text", "dbtype": "varchar(50)"},
    "secret": {"type": "None", "dbtype": "varchar(50)"},
    "zip": {"type": "text", "dbtype": "varchar(10)"},
    "visits": {"type": "number", "dbtype": "int(11)"},
    "rate": {"type": "number", "dbtype": "decimal(10,2)"},
    "tags": {"type": "Checks", "dbtype": "set('A','B','C')"},
    "met": {"type": "date", "dbtype": "date"},
    "called": {"type": "datetime", "dbtype": "datetime"},
    "contact_accounts_id": {"label": "Account", "type": "select", "dbtype": "int(11)",
        "rel": {"table": "account.contact_accounts", "fields": ["name"], "on": "id"}},
    "users_id": {"label": "Owner", "type": "select", "dbtype": "int(11)",
        "rel": {"table": "quorvane_core.users", "fields": ["first_name", "last_name"], "on": "id"}}})j";

// The values are chosen to show wrong comparisons. As texts, visits 10 would sort before 9 and
// rate "10.5" before "2"; zip "042" and "42" are equal only as numbers; "Young" and "young" differ
// only in case. There are also zero dates, a quote in a name, missing members and a deleted row.
// Here contact_accounts_id is a local id: 1 is the hospital, 2 the clinic and 3 the pharmacy.
constexpr char contactRows[] = R"([
    {"qv_id": 1, "first_name": "Ann", "last_name": "Young", "users_id": 101, "contact_accounts_id": 1, "zip": "042",
     "visits": 9, "rate": "9.5", "tags": "A,B", "met": "2026-12-16", "called": "2026-12-15 23:30:00"},
    {"qv_id": 2, "first_name": "bob", "last_name": "O'Neil", "users_id": 102, "contact_accounts_id": 2, "zip": "42",
     "visits": 10, "rate": "10.5", "tags": "A", "met": "2026-11-30", "called": "0000-00-00 00:00:00"},
    {"qv_id": 3, "first_name": "Cy", "last_name": "young", "users_id": 103, "contact_accounts_id": 3,
     "visits": 2, "rate": "2", "tags": "C", "met": "0000-00-00", "called": "2026-12-16 08:00:00", "secret": "Zebra"},
    {"qv_id": 4, "first_name": "Dee", "last_name": "Abbot", "users_id": 104, "contact_accounts_id": 0, "visits": 0},
    {"first_name": "Eve", "users_id": 101, "contact_accounts_id": 0, "visits": 5, "tags": "", "met": "2025-01-02"},
    {"qv_id": 6, "status": 0, "first_name": "Deleted", "last_name": "Young", "users_id": 101}])";

constexpr const char* links[] = {
    "CREATE TABLE list_views (id INTEGER PRIMARY KEY, qv_id INTEGER, users_id INTEGER, is_default NUMERIC,"
    " name TEXT, object INTEGER, config TEXT)",
    "CREATE TABLE list_views_default (id INTEGER PRIMARY KEY, status NUMERIC, users_id INTEGER,"
    " list_views_id INTEGER, object_list_id INTEGER)",
    "CREATE TABLE contact_accounts_parents (id INTEGER PRIMARY KEY, contact_accounts_id INTEGER, parents_id "
    "INTEGER)",
    "CREATE TABLE scoutrel_added_targets (object TEXT, object_id INTEGER, priority TEXT, rdq_target_id "
    "INTEGER)",
    // The clinic is below the hospital, twice over.
    "INSERT INTO contact_accounts_parents (contact_accounts_id, parents_id) VALUES (2, 1), (2, 1)",
    // bob is shared with the user twice, Cy with Sam; the last row is about an account.
    "INSERT INTO object_permissions (object, object_id, users_id) VALUES ('contacts', 2, 101),"
    " ('contacts', 2, 101), ('contacts', 3, 102), ('contact_accounts', 4, 101)",
    "INSERT INTO scoutrel_added_targets VALUES ('contacts', 1, 'B', 70), ('contacts', 1, 'C', 71),"
    " ('contacts', 3, 'A', 70), ('contact_accounts', 2, 'A', 70)",
};

} // namespace

// The objects come before the statements and rows that use their tables. The parent link (2, 1) is
// stored before the accounts are, so it holds only while the hospital is inserted first and the
// clinic second.
Directory::Directory()
{
    data.identity.profile.set("accounts_id", "1");
    data.addObject("contacts", contactFields);
    data.addObject("contact_accounts", R"({"name": {}})");
    data.addObject("users", userFields);
    for (const char* statement : links)
        data.run(statement);
    data.insert("users", users);
    data.insert("contact_accounts", R"([{"qv_id": 51, "name": "Hospital"}, {"qv_id": 52, "name": "Clinic"},
                                        {"qv_id": 53, "name": "Pharmacy"}])");
    data.insert("contacts", contactRows);
}

LocalId Directory::addView(const QString& config, ServerId owner, bool isDefault)
{
    // The configuration passes through escapeStr before it is bound, so the column holds the
    // escaped text. The result is the local id of the new view.
    return data
        .run({"INSERT INTO list_views (users_id, is_default, object, config) VALUES (?, ?, 1001, ?)",
              {owner, isDefault ? 1 : 0, escapeStr(config)}})
        .insertid;
}

ResponseOf<ListResult> Directory::list(const ListRequest& request)
{
    return await<ListResult>([&](auto done) { contacts.getList(request, done); });
}

// Use list() for a request that should fail, write to the log or return fewer rows than its total,
// because each of these fails a check here.
QString Directory::listed(const ListRequest& request)
{
    const ResponseOf<ListResult> result = list(request);
    EXPECT_TRUE(succeeded(result));
    EXPECT_THAT(data.log.entries, testing::IsEmpty());
    EXPECT_EQ(result.data.numresults, result.data.numrows());
    return columnText(result.data.data, "first_name");
}

// An empty value keeps its place: "" and "Sam Reed" joined with "|" give "|Sam Reed".
QString columnText(const Rows& rows, const char* column, const QString& separator)
{
    QStringList texts;
    for (const Value& row : rows)
        texts.append(row[column].text());
    return texts.join(separator);
}

} // namespace qv
