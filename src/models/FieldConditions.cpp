/*
 * Turns one condition, an operand name with its value, into an SQL test with bound values. The
 * entry function at the end handles ranges and choice lists first, since they have rules of their
 * own, and then looks the operand up in a table and builds a date, relation or plain test. An
 * operand that does not suit the field gives an empty `Sql`, which `ListQuery` leaves out, so such
 * a condition does not narrow the list.
 */
#include "models/FieldConditions.h"

#include "database/FieldSelect.h"
#include "database/TableModel.h"
#include "models/Predicates.h"
#include "support/Days.h"

#include <algorithm>

namespace qv {
namespace {

struct Operand {
    const char* name;
    // Pasted straight between column and value, so it carries its own spaces.
    const char* comparison;
    /// The comparison that disregards letter case, for a value that is not all digits.
    const char* caseless = nullptr;
    const char* before = "";
    const char* after = "";

    /// The value as this operand compares it.
    QString getOperandVal(const QString& value) const { return before + value + after; }
};

// The names are matched exactly against `Condition::oper`. "between", "null" and "not_null" are
// not here, because they take no single value and are handled before the lookup.
constexpr Operand operands[] = {
    {.name = "equals", .comparison = " = ", .caseless = " LIKE "},
    {.name = "not_equal", .comparison = " != ", .caseless = " NOT LIKE "},
    {.name = "more", .comparison = " > "},
    {.name = "less", .comparison = " < "},
    {.name = "more_equal", .comparison = " >= "},
    {.name = "less_equal", .comparison = " <= "},
    {.name = "contains", .comparison = " LIKE ", .before = "%", .after = "%"},
    {.name = "not_contains", .comparison = " NOT LIKE ", .before = "%", .after = "%"},
    {.name = "starts_with", .comparison = " LIKE ", .after = "%"},
};

const Operand* findOperand(const QString& name)
{
    const auto* const found =
        std::ranges::find_if(operands, [&](const Operand& operand) { return name == operand.name; });
    return found == std::end(operands) ? nullptr : found;
}

/// A date that cannot be read, or an offset, is taken from the user's today.
QString storedDate(const QString& text, QDate today)
{
    return pdate(dbDate, readDay(text, today));
}

// Only the digits 0 to 9 count, so "42" qualifies, while "-5", "4.5" and empty text do not.
bool isAllDigits(const QString& text)
{
    return !text.isEmpty()
           && std::ranges::all_of(text, [](QChar digit) { return digit >= u'0' && digit <= u'9'; });
}

bool isChoiceList(const FieldDefinition& field)
{
    const QString type = field.type.toLower();
    return type == u"checks" || type == u"multi";
}

// A missing date may be stored as NULL, empty text, 0 or all zeros. COALESCE folds NULL into the
// empty text, so one IN covers all four. Comparisons such as "more" mean nothing without a date
// and give no test.
Sql noDateTest(const Sql& date, const QString& oper)
{
    if (oper != u"equals" && oper != u"not_equal")
        return {};
    return Sql("COALESCE(%, '') % ('', '0', '0000-00-00')").with({date, oper == u"equals" ? "IN" : "NOT IN"});
}

Sql dateTest(const Sql& date, const Operand& operand, const QString& value, QDate today)
{
    if (value.isEmpty())
        return noDateTest(date, operand.name);
    return date + operand.comparison + Sql("date(?)", {operand.getOperandVal(storedDate(value, today))});
}

/// A view names the related record by its server id; the column holds the local id, except for users and for
/// tables that the device does not keep, whose server ids are stored as they came.
Sql relationTest(const Sql& column, const Relation* relation, const Operand& operand, const QString& value)
{
    const QString compared = operand.getOperandVal(value);
    const Value serverId = compared.isEmpty() ? QStringLiteral("0") : compared;
    if (!relation || relation->table == u"users")
        return column + operand.comparison + Sql::value(serverId);
    // The inner query translates the server id to the local one. If no record is found, COALESCE
    // makes it 0; a bare NULL would make even "not_equal" match no row at all.
    return column + operand.comparison
           + Sql("COALESCE((SELECT related.id FROM % related WHERE related.qv_id = ?), 0)", {serverId})
                 .with({Sql::name(relation->table)});
}

// The operand is used without a null check, so callers must pass an `oper` that is in the table;
// `choiceListTest` lets only "contains" and "not_contains" through.
Sql everyOptionTest(const Sql& column, const Condition& condition)
{
    const Operand& operand = *findOperand(condition.oper);
    QStringList options = condition.val.isList() ? condition.val.texts() : QStringList{condition.val.text()};
    // An empty option would become the pattern %%, which matches any text, so it is taken out. If
    // none remain, the test is empty.
    options.removeAll(QString());
    std::vector<Sql> tests;
    for (const QString& option : options)
        tests.push_back(column + operand.comparison + Sql::value(operand.getOperandVal(option)));
    return allOf(tests);
}

Sql choiceListTest(const Sql& column, const Condition& condition)
{
    Sql nothingChosen = "COALESCE(" + column + ", '') = ''";
    if (condition.oper == u"null")
        return nothingChosen;
    // NOT binds more loosely than = in SQL, so it negates the whole comparison without brackets.
    if (condition.oper == u"not_null")
        return "NOT " + nothingChosen;
    if (condition.oper != u"contains" && condition.oper != u"not_contains")
        return {};
    const Sql options = everyOptionTest(column, condition);
    // NULL NOT LIKE anything is NULL, so "not_contains" has to admit records with nothing chosen
    // by a separate test. With no options left, that test must not stand alone, or the list would
    // shrink to just those records.
    return condition.oper == u"contains" || options.isEmpty() ? options : anyOf({nothingChosen, options});
}

Sql plainTest(const Sql& column, const Operand& operand, const QString& value)
{
    // For "equals", Acme is compared with LIKE and finds ACME, while 42 is compared with =.
    // Operands without a caseless form keep their one comparison.
    const char* comparison = operand.caseless && !isAllDigits(value) ? operand.caseless : operand.comparison;
    return column + comparison + Sql::value(operand.getOperandVal(value));
}

} // namespace

Sql parseFieldCondition(const TableModels& models, const QString& table, const FieldDefinition& field,
                        const Condition& condition, QDate today)
{
    const Sql column = Sql::name(table, field.name);
    const bool holdsDates = field.isDate() || field.isDateTime();
    // This reads `start` and `end` rather than `val`, and must come before the lookup, which does
    // not know "between".
    if (condition.oper == u"between")
        return isWithin(column, {storedDate(condition.start, today), storedDate(condition.end, today)});
    // Must also precede the lookup, or "null" and "not_null" would be discarded as unknown.
    if (!holdsDates && !field.rel && isChoiceList(field))
        return choiceListTest(column, condition);

    const Operand* operand = findOperand(condition.oper);
    if (!operand)
        return {};
    // A list is compared as one text here: 3 and 7 become "3,7".
    const QString value = condition.val.isList() ? condition.val.texts().join(u',') : condition.val.text();
    // The time of day is cut off a date-time column, so a record of 14:30 still equals its day.
    if (holdsDates)
        return dateTest(field.isDate() ? column : "date(" + column + ")", *operand, value, today);
    return field.rel ? relationTest(column, followedRelation(models, field), *operand, value)
                     : plainTest(column, *operand, value);
}

} // namespace qv
