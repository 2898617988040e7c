/*
 * Builds a `ListQuery` for one table out of its field definitions, the list's configuration and,
 * if there is one, a saved view. `build` starts a fresh query, to which each step adds its part.
 * The order of the steps matters: the target filter puts its column in front of headers that must
 * already be set, and its sort key ahead of those added last. Steps may add empty tests freely, as
 * `ListQuery` passes over them.
 */
#include "models/ListQueryBuilder.h"

#include "database/FieldSelect.h"
#include "database/Transaction.h"
#include "models/FieldConditions.h"
#include "models/Ownership.h"
#include "models/Predicates.h"
#include "support/Days.h"
#include "support/Profile.h"
#include "support/Values.h"

#include <QRegularExpression>

namespace qv {
namespace {

constexpr char accountField[] = "contact_accounts_id";
constexpr char priorityColumn[] = "Scoutrel_Priority";
constexpr char prioritySortKey[] = "__scoutrel_priority";

/// A date is shown as "MM/...". Writing out every date costs more than all the other tests of a search, so it
/// is spared when the pattern does not begin that way.
bool mayMatchShownDate(const QString& pattern)
{
    // A pattern passes if it begins with at most two digits followed by a wildcard or its end, or
    // with two digits and a slash. So %smith% and 05/1% pass, while smith% and 123% do not.
    static const QRegularExpression beginning(R"(^(\d{0,2}([%_]|$)|\d\d/))");
    return beginning.match(pattern).hasMatch();
}

/// Empty for a direction that is none.
Sql sortItem(const Sql& expression, const QString& direction)
{
    // The direction becomes part of the SQL text, where it cannot be a parameter, so it is reduced
    // to one of two fixed words.
    const QString word = direction.toUpper();
    if (word != u"ASC" && word != u"DESC")
        return {};
    return expression + (word == u"ASC" ? " ASC" : " DESC");
}

/// Empty for an operator that is none.
Sql targetTest(const Sql& column, const std::optional<SavedView::TargetTest>& test)
{
    // The operator written into the SQL comes from this list, not from the view, and must match
    // exactly: a lower-case "like" gives no test.
    for (const char* comparison : {"=", "!=", "<", ">", "<=", ">=", "LIKE", "NOT LIKE"}) {
        if (test && test->op == comparison)
            return column + " " + comparison + " " + Sql::value(test->value);
    }
    return {};
}

} // namespace

ListQueryBuilder::ListQueryBuilder(Transaction& tx, const TableModel& table, const Profile& profile,
                                   const ListConfig& config, std::optional<SavedView> view)
    : _tx(tx), _table(table), _profile(profile), _config(config), _view(std::move(view))
{}

// Callable only on a temporary or moved builder, because the query is moved out at the end.
ListQuery ListQueryBuilder::build(Paging input, ListOptions opt) &&
{
    _query = {.from = Sql::name(_table.name), .input = input, .opt = std::move(opt)};
    _addColumns();
    _addHeaders();
    _addFilters();
    if (_view) {
        _addViewTests();
        _addTargetFilter();
    }
    // Last, because it is the dearest test.
    if (_config.search)
        _query.tests.push_back(_searchTest(*_config.search));
    _addOrder();
    return std::move(_query);
}

void ListQueryBuilder::_addColumns()
{
    QStringList joined{_table.name};
    _query.opt.labels.clear();
    _query.opt.exclude.clear();
    for (const FieldDefinition& field : _table.qvmodel.fields) {
        // Labels and exclusions are recorded before the selection check, so they cover unselected
        // fields too. A followed relation gets its caption under both its own name and its
        // `_value` key.
        _query.opt.labels[field.name] = field.label;
        _query.opt.labels[_displayKey(field)] = field.label;
        if (followedRelation(_tx.models(), field))
            _query.opt.exclude.append(field.name);
        if (!_isSelected(field))
            continue;
        const FieldSelect shown = getFieldSelect(_tx.models(), _table, field.name, joined);
        _query.select.push_back(shown.select);
        _query.labelJoins.push_back(shown.join);
    }
}

bool ListQueryBuilder::_isSelected(const FieldDefinition& field) const
{
    // A field list in the configuration binds even the primary field, which is left out if it is
    // not named. A view's list does not: the primary field is read whether or not the view names
    // it.
    if (!_config.fields.isEmpty() && !_config.fields.contains(field.name))
        return false;
    return field.primary || (field.type != u"None" && (!_view || _view->fields.contains(field.name)));
}

void ListQueryBuilder::_addHeaders()
{
    // With neither a view nor a field list, the headers that came in with the options stay.
    if (!_view && _config.fields.isEmpty())
        return;
    _query.opt.headers.clear();
    // The headers follow the order of the view or field list, not that of the table. The `id`
    // column gets a header only when a view asks for it.
    for (const QString& name : _view ? _view->fields : _config.fields) {
        const FieldDefinition* field = _field(name);
        if (field && _isSelected(*field) && (_view || name != u"id"))
            _query.opt.headers.append(_displayKey(*field));
    }
}

void ListQueryBuilder::_addFilters()
{
    if (_field("status"))
        _query.tests.push_back(_column("status") + " = 1");
    for (const FieldDefinition& field : _table.qvmodel.fields) {
        const Conditions conditions = _config.filter.value(field.name);
        // The account field gets its own test in place of the general ones, which would compare
        // with a single account and miss those below it.
        if (field.name == accountField) {
            _query.tests.push_back(_accountTest(conditions));
            continue;
        }
        for (const Condition& condition : conditions)
            _query.tests.push_back(
                parseFieldCondition(_tx.models(), _table.name, field, condition, _profile.today()));
    }
}

/// The records of an account and of the accounts below it.
Sql ListQueryBuilder::_accountTest(const Conditions& conditions) const
{
    // The first condition whose value is an id decides, and its operand is not looked at. Without
    // one there is no account test. For account 7 with 8 and 9 below it, the test admits 7, 8 and
    // 9.
    const auto named = std::ranges::find_if(conditions, isId, &Condition::val);
    if (named == conditions.end())
        return {};
    const LocalId account = toId(named->val);
    return _column(accountField)
           + Sql(" IN (SELECT ? UNION SELECT below.contact_accounts_id FROM contact_accounts_parents below"
                 " WHERE below.parents_id = ?)",
                 {account, account});
}

Sql ListQueryBuilder::_searchTest(const QString& pattern) const
{
    std::vector<Sql> tests;
    for (const FieldDefinition& field : _table.qvmodel.fields)
        tests.push_back(_fieldSearchTest(field, pattern));
    const Sql test = anyOf(tests);
    // If no field can match the pattern, the test must be false. An empty one would be left out,
    // and the search would then list every record.
    return test.isEmpty() ? "0" : test;
}

Sql ListQueryBuilder::_fieldSearchTest(const FieldDefinition& field, const QString& pattern) const
{
    const Sql matches(" LIKE ?", {pattern});
    if (field.isDate() || field.isDateTime()) {
        if (!mayMatchShownDate(pattern))
            return {};
    } else if (const Relation* rel = followedRelation(_tx.models(), field)) {
        // Each related record is tested once, not once for every row that points at it.
        return Sql("% IN (SELECT % FROM % related WHERE %)")
            .with({_column(field.name), Sql::name("related", rel->on), Sql::name(rel->table),
                   labelOf("related", labelFields(_tx.models(), *rel)) + matches});
    }
    // Reached by fields that are not followed relations, including dates whose pattern may match.
    // The pattern is held against the expression that the column shows.
    QStringList joined{_table.name};
    const Sql shown = getFieldSelect(_tx.models(), _table, field.name, joined).col;
    return shown.isEmpty() ? Sql() : shown + matches;
}

void ListQueryBuilder::_addViewTests()
{
    if (_field("users_id"))
        _query.tests.push_back(ownershipTest(_tx, _table.name, *_view, _profile));
    // A range on a column that this table lacks is skipped, as it would make the statement fail.
    if (_view->range && _field(_view->range->col))
        _query.tests.push_back(
            isWithin(_column(_view->range->col), rangeToDates(*_view->range, _profile.today())));
    _query.tests.push_back(_viewConditionsTest());
}

/// The tests with their connectors and no further grouping, so that AND binds before OR.
Sql ListQueryBuilder::_viewConditionsTest() const
{
    Sql combined;
    const char* connector = "";
    for (const Condition& condition : _view->conditions) {
        // A filter set on a column replaces the view's conditions on it, so the two do not have to
        // hold together.
        const FieldDefinition* field =
            _config.filter.contains(condition.col) ? nullptr : _field(condition.col);
        const Sql test =
            field ? parseFieldCondition(_tx.models(), _table.name, *field, condition, _profile.today())
                  : Sql();
        if (test.isEmpty())
            continue;
        combined += connector + test;
        // A condition's `join` links it to the next one that gives a test, so the last one's goes
        // unused. A with OR, B with AND, then C reads as A OR (B AND C); if B gives no test, it
        // becomes A OR C.
        connector = condition.join.toUpper() == u"OR" ? " OR " : " AND ";
    }
    // `ListQuery` puts a bare AND between its tests, so an OR in here must stay inside one group.
    return allOf({combined});
}

/// Lists a record once for each of its places on a target list.
void ListQueryBuilder::_addTargetFilter()
{
    const Sql test = allOf({targetTest("target.rdq_target_id", _view->targetName),
                            targetTest("target.priority", _view->targetPriority)});
    if (test.isEmpty())
        return;
    // This join belongs in `from`, because it decides how many rows there are; among the label
    // joins it would be missing from the count.
    _query.from +=
        Sql(" JOIN scoutrel_added_targets target ON target.object = ? AND target.object_id = ", {_table.name})
        + _column("qv_id");
    _query.tests.push_back(test);
    _query.select.push_back("target.priority AS " + Sql::name(priorityColumn));
    _query.opt.headers.prepend(priorityColumn);
    _query.opt.labels[priorityColumn] = "Priority";
    // The priority sorts first wherever it stands in the view's order, since the ordinary keys are
    // added later. A view ordered by name and then priority is sorted by priority and then name.
    for (const SortKey& key : _view->order) {
        if (key.field == prioritySortKey)
            _query.order.push_back(sortItem("target.priority", key.direction));
    }
}

void ListQueryBuilder::_addOrder()
{
    // The view's order counts only while the configuration has none; the two are never mixed. Keys
    // that name no field of the table are skipped.
    for (const SortKey& key : _config.order.isEmpty() && _view ? _view->order : _config.order) {
        if (const FieldDefinition* field = _field(key.field))
            _query.order.push_back(sortItem(sortExpression(_column(field->name), *field), key.direction));
    }
}

/// A relation shows the label of the related record, except where the device keeps no such records.
QString ListQueryBuilder::_displayKey(const FieldDefinition& field) const
{
    return followedRelation(_tx.models(), field) ? field.name + "_value" : field.name;
}

const FieldDefinition* ListQueryBuilder::_field(const QString& name) const
{
    // Null for a name that the table does not have. Names from views and configurations pass
    // through here first, so an unknown one is dropped rather than written into the SQL.
    return _table.qvmodel.field(name);
}

Sql ListQueryBuilder::_column(const QString& name) const
{
    return Sql::name(_table.name, name);
}

} // namespace qv
