/*
 * Stores saved views as JSON, lists contacts through them and compares the first names that come
 * back, in order. The tables of cases pass through the expectRows overloads, which end in the one
 * that takes a whole configuration; that one lists twice, once for the rows and once for the
 * total. Expected names rest on the five contacts that the Directory fixture holds and on its
 * clock, so a change to either shifts many cases at once.
 */
#include "Directory.h"

#include "kit/Environment.h"

#include "support/Json.h"

namespace qv {
namespace {

// All five contacts by ascending id, the order a view gets here unless it states its own. Many
// cases expect this where a condition can't be used and is dropped.
constexpr char everyone[] = "Ann bob Cy Dee Eve";

// The configuration is written without its outer braces, which expectRows adds before parsing.
struct ViewCase {
    /// The members of the view's configuration, other than its columns.
    const char* config;
    // First names joined by spaces in the order listed; empty when the view lists nobody.
    const char* rows;
};

// One condition, which expectRows files under its column's name, as a view's configuration does.
struct ConditionCase {
    const char* col;
    const char* oper;
    /// JSON.
    const char* val;
    const char* rows;
};

class SavedViews : public Directory {
protected:
    // Members of the case's configuration replace the defaults of the same name: an "order" by
    // first_name sorts by that alone, without the default id in front.
    void expectRows(const Value& config, const char* rows)
    {
        const QString text =
            json_encode(json(R"({"fields": ["first_name"], "order": {"id": "ASC"}})").merge(config));
        // Names the configuration in a failure, since many cases share one assertion.
        SCOPED_TRACE(text.toStdString());
        const ListRequest request{.listViewsId = addView(text)};
        const QString names = listed(request);
        EXPECT_EQ(names, rows);

        // With one row to a page, the total comes from a statement of its own.
        contacts.input.rpp = 1;
        // Empty parts are skipped because splitting an empty string would otherwise give one part,
        // and a view that lists nobody must count 0.
        EXPECT_EQ(list(request).data.numresults, names.split(u' ', Qt::SkipEmptyParts).size());
        // The model is shared by the cases of a test, so a page size left at 1 would cut the next
        // case's rows.
        contacts.input = {};
    }

    void expectRows(std::initializer_list<ViewCase> cases)
    {
        for (const auto& [config, rows] : cases)
            expectRows(json(QByteArray('{' + QByteArray(config) + '}')), rows);
    }

    // Two strings in braces could initialize either case type, so callers name the list through
    // Views or OneCondition to pick the overload.
    void expectRows(std::initializer_list<ConditionCase> cases)
    {
        for (const auto& [col, oper, val, rows] : cases) {
            // The value is parsed from JSON, so a case chooses between a number (42) and a string
            // ("09").
            const Value condition = Value::record({{"col", col}, {"oper", oper}, {"val", json(val)}});
            expectRows(Value::record({{"conditions", Value::record({{col, condition}})}}), rows);
        }
    }

    using Views = std::initializer_list<ViewCase>;
    using OneCondition = std::initializer_list<ConditionCase>;
};

TEST_F(SavedViews, ConditionsOnPlainFields)
{
    // Text compares without regard to case, and "equals" reads _ and % as wildcards: "_bb%" finds
    // Abbot. Eve has no last name and is in neither the equal nor the unequal rows. Visits compare
    // as numbers: bob's 10 is more than "9", which it would not be as text. An operator that
    // doesn't fit the field, or an unknown column, drops the condition.
    expectRows(OneCondition{
        {"last_name", "equals", R"("YOUNG")", "Ann Cy"},
        {"last_name", "equals", R"("_bb%")", "Dee"},
        {"last_name", "not_equal", R"("young")", "bob Dee"},
        {"last_name", "contains", R"("'n")", "bob"},
        {"last_name", "not_contains", R"("ou")", "bob Dee"},
        {"last_name", "starts_with", R"("o")", "bob"},
        {"zip", "equals", "42", "bob"},
        {"visits", "equals", R"("09")", "Ann"},
        {"visits", "more", R"("9")", "bob"},
        {"visits", "more_equal", "9", "Ann bob"},
        {"visits", "less", "2", "Dee"},
        {"visits", "less_equal", "2", "Cy Dee"},
        {"visits", "includes", R"(["9"])", everyone},
        {"visits", "null", R"("")", everyone},
        {"no_such_field", "equals", R"("x")", everyone},
    });
}

TEST_F(SavedViews, ConditionsOnDatesRelationsAndChoices)
{
    // Dates are taken in both notations, and an empty value asks for records without one, but only
    // under equals and not_equal; with "more" the condition is dropped. Account 999 finds the same
    // rows as the empty value. For tags, "contains" needs all those named, so A and B leave Ann
    // alone, while "not_contains" shuts out a contact with any of them.
    expectRows(OneCondition{
        {"met", "equals", R"("12/16/2026")", "Ann"},
        {"met", "more", R"("2026-11-29")", "Ann bob"},
        {"met", "equals", R"("")", "Cy Dee"},
        {"met", "not_equal", R"("")", "Ann bob Eve"},
        {"met", "more", R"("")", everyone},
        {"called", "equals", R"("2026-12-15")", "Ann"},
        {"called", "equals", R"("")", "bob Dee Eve"},
        {"contact_accounts_id", "equals", R"("52")", "bob"},
        {"contact_accounts_id", "not_equal", "52", "Ann Cy Dee Eve"},
        {"contact_accounts_id", "equals", R"("999")", "Dee Eve"},
        {"contact_accounts_id", "equals", R"("")", "Dee Eve"},
        {"users_id", "equals", R"("101")", "Ann Eve"},
        {"tags", "contains", R"(["A", "B"])", "Ann"},
        {"tags", "contains", R"("A")", "Ann bob"},
        {"tags", "contains", "[]", everyone},
        {"tags", "not_contains", R"(["B", "C"])", "bob Dee Eve"},
        {"tags", "null", R"("")", "Dee Eve"},
        {"tags", "not_null", R"("")", "Ann bob Cy"},
        {"tags", "equals", R"("A")", everyone},
    });
}

TEST_F(SavedViews, ConditionsCombineInTheStatedOrder)
{
    // A condition's join links it to the one after it, in either case of letters, and AND is the
    // default. Where conditionsAll is given, its order counts: bob OR (young AND visits under 5)
    // adds Cy with 2 visits but not Ann with 9, and the unknown "gone" falls out. An entry there
    // with 6 where conditions has 5 leaves neither applied. The start of "between" is included, as
    // bob's 11/30/2026 shows.
    expectRows(Views{
        {R"("conditions": {"visits": [{"col": "visits", "oper": "more", "val": "1"},
                                      {"col": "visits", "oper": "less", "val": "10"}],
                           "last_name": {"col": "last_name", "oper": "equals", "val": "young"}})",
         "Ann Cy"},
        {R"("conditions": {"visits": {"0": {"col": "visits", "oper": "equals", "val": "0", "join": "or"},
                                      "1": {"col": "visits", "oper": "equals", "val": "10"}}})",
         "bob Dee"},
        // bob, or both Young and few visits.
        {R"("conditions": {"visits": {"col": "visits", "oper": "less", "val": "5"},
                           "last_name": {"col": "last_name", "oper": "equals", "val": "young", "join": "AND"},
                           "first_name": {"col": "first_name", "oper": "equals", "val": "bob", "join": "OR"}},
            "conditionsAll": [{"col": "first_name", "oper": "equals", "val": "bob", "join": "OR"},
                              {"col": "gone", "oper": "equals", "val": "x", "join": "OR"},
                              {"col": "last_name", "oper": "equals", "val": "young", "join": "AND"},
                              {"col": "visits", "oper": "less", "val": "5"}])",
         "bob Cy"},
        {R"("conditions": {"visits": {"col": "visits", "oper": "less", "val": "5"}},
            "conditionsAll": [{"col": "visits", "oper": "less", "val": "6"}])",
         everyone},
        {R"("conditions": {"met": {"col": "met", "oper": "between", "start": "11/30/2026", "end": "2026-12-15"}})",
         "bob"},
        {R"("conditions": [], "order": [])", everyone},
    });
}

TEST_F(SavedViews, ViewTypesListEachRecordOnce)
{
    // Names are compared as listed, so a contact matched through several users or groups would
    // show up as a repeated name. Ids may be numbers or numeric strings, in an array or an object,
    // and "x" is passed over while the ids beside it still count. An unknown join does not act as
    // OR: "XOR" lists nobody where "OR" lists bob and Cy.
    expectRows(Views{
        {R"("view_type": 1)", "Ann bob Eve"},
        {R"("view_type": "3")", everyone},
        {R"("view_type": "2", "vt3-types": ["1"], "vt3-users": ["102", "x", 103])", "bob Cy"},
        {R"("view_type": "2", "vt3-types": [2], "vt3-users": [101, 102])", "bob Cy"},
        {R"("view_type": "2", "vt3-types": [1, 2], "vt3-users": [102], "vt3-join": "OR")", "bob Cy"},
        {R"("view_type": "2", "vt3-types": [1, 2], "vt3-users": [102], "vt3-join": "XOR")", ""},
        {R"("view_type": "2", "vt3-types": [1], "vt3-users": [101], "vt3-in": "not_in")", "bob Cy Dee"},
        {R"("view_type": "2", "vt3-types": [2], "vt3-users": [101], "vt3-in": "not_in")", "Ann Cy Dee Eve"},
        {R"("view_type": "2", "vt3-types": [1], "vt3-regions": [2])", "bob"},
        {R"("view_type": "2", "vt3-types": [1], "vt3-users": [101], "vt3-regions": [9], "vt3-offices": [7])",
         "Ann Cy Eve"},
        // Users or groups named that resolve to nobody leave nobody to list; naming none tests nothing.
        {R"("view_type": "2", "vt3-types": [1], "vt3-business_lines": [9])", ""},
        {R"("view_type": "2", "vt3-types": [1, 2], "vt3-users": ["x"], "vt3-regions": [9], "vt3-in": "not_in")",
         ""},
        {R"("view_type": "2", "vt3-types": [2], "vt3-offices": {"1": 7})", ""},
        {R"("view_type": "2", "vt3-types": [1], "vt3-users": [], "vt3-regions": {})", everyone},
    });
}

TEST_F(SavedViews, RangesSortsAndTargetLists)
{
    // Today is 2026-12-16 here, so "mtd" takes Ann's meeting of that day and not bob's of 11/30.
    // An unknown range type lists nobody, but an unknown column drops the range. Young and young
    // tie when sorted, so visits decide: Cy with 2 before Ann with 9. Priority sorts ahead of
    // first_name even when named after it, and a target list may list a contact twice, with both
    // rows in the total.
    expectRows(Views{
        {R"("range": {"type": "mtd", "col": "met"})", "Ann"},
        {R"("range": {"type": "yesterday", "col": "called"})", "Ann"},
        {R"("range": {"type": "range", "col": "met", "start": "2025-01-02", "end": "2026-11-30"})",
         "bob Eve"},
        {R"("range": {"type": "someday", "col": "met"})", ""},
        {R"("range": {"type": "mtd", "col": "no_such_field"})", everyone},
        {R"("order": {"first_name": "desc"})", "Eve Dee Cy bob Ann"},
        {R"("order": {"last_name": "DESC", "visits": "ASC"})", "Cy Ann bob Dee Eve"},
        {R"("order": {"visits": "DESC"})", "bob Ann Eve Cy Dee"},
        {R"("order": {"rate": "DESC", "id": "ASC"})", "Ann Cy bob Dee Eve"},
        {R"("order": {"met": "DESC", "id": "ASC"})", "Ann bob Eve Cy Dee"},
        {R"("tw": {"name_filter": "70", "name_op": "="})", "Ann Cy"},
        {R"("tw": {"priority_filter": "A", "priority_op": ">="},
            "order": {"first_name": "ASC", "__scoutrel_priority": "ASC"})",
         "Cy Ann Ann"},
        {R"("tw": {"name_filter": 0, "name_op": "="}, "order": {"__scoutrel_priority": "ASC", "id": "ASC"})",
         everyone},
    });
}

TEST_F(SavedViews, RangesCountFromTheUsersTodayWhateverTheDevicesZone)
{
    // Early on Thursday on a device at +14 hours, and still Wednesday for the user and the server.
    const DeviceZone travelling("Pacific/Kiritimati");
    // 04:00 at +14 is 14:00 UTC on 12-16, so "yesterday" must be 12-15, the day Ann was called;
    // the device's own date would make it 12-16.
    clock.setTime("2026-12-17 04:00:00");
    expectRows(Views{
        {R"("range": {"type": "yesterday", "col": "called"})", "Ann"},
        // A bound that reads as no date is today.
        {R"("conditions": {"met": {"col": "met", "oper": "between", "start": "yesterday", "end": "now"}})",
         "Ann"},
    });
}

TEST_F(SavedViews, SqlInAViewNeverChangesTheStatement)
{
    // Two outcomes are right here. SQL in a compared value is plain text that matches nobody,
    // while an operator, column or direction that isn't known drops its part and leaves the usual
    // rows. The unknown join falls back to AND: visits above 9 and below 1 is nobody, where OR
    // would list bob and Dee. Of the user ids, 102 still counts, which gives bob.
    expectRows(Views{
        {R"("conditions": {"last_name": {"col": "last_name", "oper": "equals", "val": "x' OR '1'='1"}})", ""},
        {R"("conditions": {"tags": {"col": "tags", "oper": "contains", "val": ["?' OR 1 --"]}})", ""},
        {R"("conditions": {"users_id": {"col": "users_id", "oper": "equals", "val": "0 OR 1"}})", ""},
        {R"("conditions": {"visits": {"col": "visits", "oper": "= 0 AND 0 =", "val": "1"}})", everyone},
        {R"("conditions": {"0 AND `id": {"col": "0 AND `id", "oper": "equals", "val": "1"}})", everyone},
        {R"("conditions": {"visits": [{"col": "visits", "oper": "more", "val": "9", "join": "OR 1 OR"},
                                      {"col": "visits", "oper": "less", "val": "1"}]})",
         ""},
        {R"("fields": ["first_name", "1 FROM users --"], "order": {"visits": "DESC LIMIT 1 --", "1; --": "ASC"})",
         everyone},
        {R"("range": {"type": "range", "col": "met", "start": "') OR 1 --", "end": "'"})", ""},
        {R"("tw": {"name_filter": "70", "name_op": "= 0 AND 0 ="})", everyone},
        {R"("view_type": "2", "vt3-types": [1], "vt3-users": ["102", "0) OR (1"], "vt3-regions": ["1 OR 1"])",
         "bob"},
    });
}

} // namespace
} // namespace qv
