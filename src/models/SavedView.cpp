/*
 * Turns the loosely shaped configuration of a list view into a SavedView with fixed types.
 * Collections may arrive as lists or as keyed records, so the helpers flatten them through
 * entriesOf first. Conditions take the longest path: decodeFieldConditions collects them by field,
 * then decodeConditions hands them to arrange if conditionsAll exists, or else keeps them in the
 * order collected. No step reports an error; parts that cannot be used are dropped or stay at
 * their defaults.
 */
#include "models/SavedView.h"

#include "support/Values.h"

#include <algorithm>

namespace qv {
namespace {

/// The server writes a list that has had entries removed as a record keyed by their old positions.
Value::Items entriesOf(const Value& collection)
{
    Value::Items entries = collection.items();
    for (const auto& [key, entry] : collection.members())
        entries.push_back(entry);
    return entries;
}

QStringList textsOf(const Value& collection)
{
    return Value::list(entriesOf(collection)).texts();
}

Value::Items idsOf(const Value& collection)
{
    Value::Items ids;
    // Entries that fail isId are dropped without notice, so an empty result does not mean that the
    // collection was empty. decodeListedUsers relies on the raw entries to tell the two apart.
    for (const Value& entry : entriesOf(collection)) {
        if (isId(entry))
            ids.emplace_back(toId(entry));
    }
    return ids;
}

Condition decodeCondition(const Value& condition)
{
    const Value& val = condition["val"];
    return {.col = condition["col"].text(),
            .oper = condition["oper"].text(),
            .val = val.isRecord() ? Value::list(entriesOf(val)) : val,
            .join = condition["join"].text(),
            .start = condition["start"].text(),
            .end = condition["end"].text()};
}

/// A condition of `conditions`, with the field under which it stands.
using FieldCondition = std::pair<QString, Condition>;

QList<FieldCondition> decodeFieldConditions(const Value& byField)
{
    QList<FieldCondition> conditions;
    for (const auto& [field, stated] : byField.members()) {
        // A field may hold several conditions or just one. {"0": {...}, "2": {...}} starts with
        // the key "0" and is read as two conditions, while {"oper": ..., "val": ...} starts with a
        // name and is read as a single one.
        const bool standsAlone = stated.isRecord() && firstKey(stated) != u"0";
        for (const Value& condition : standsAlone ? Value::Items{stated} : entriesOf(stated))
            conditions.append({field, decodeCondition(condition)});
    }
    return conditions;
}

/// `conditionsAll` says in which order, and with which connectors, the conditions combine. Each condition
/// takes the first free place that describes it there; one that finds none, or one with another value, does
/// not apply.
Conditions arrange(const QList<FieldCondition>& conditions, const Value& conditionsAll)
{
    struct Place {
        Condition wanted;
        std::optional<Condition> taken;
    };
    QList<Place> places;
    for (const Value& entry : entriesOf(conditionsAll))
        places.append({decodeCondition(entry), std::nullopt});

    for (const FieldCondition& stated : conditions) {
        const Condition& condition = stated.second;
        const auto place = std::ranges::find_if(places, [&](const Place& candidate) {
            const Condition& wanted = candidate.wanted;
            return !candidate.taken && wanted.col == stated.first && wanted.oper == condition.oper
                   && wanted.join == condition.join;
        });
        // The value is compared only after a place has been found, and only if the place states it
        // as text. On a mismatch the condition is dropped without trying further places, and the
        // place stays free: with a place for "A", a condition with "B" is skipped, and a later one
        // with "A" can still take it.
        if (place == places.end()
            || (place->wanted.val.isText() && place->wanted.val.text() != condition.val.text()))
            continue;
        place->taken = condition;
        // The search matched the field's key and not the condition's own col, which may differ or
        // be missing, so the key is written in.
        place->taken->col = stated.first;
    }

    Conditions arranged;
    // The result follows the order of the places, not that of the stated conditions; places that
    // were not taken are left out.
    for (const Place& place : places) {
        if (place.taken)
            arranged.append(*place.taken);
    }
    return arranged;
}

Conditions decodeConditions(const Value& config)
{
    const QList<FieldCondition> conditions = decodeFieldConditions(config["conditions"]);
    // A conditionsAll that exists but has no entries offers no places, so none of the conditions
    // apply. Without it, a condition counts only if its own col agrees with the field it stands
    // under.
    if (config["conditionsAll"].exists())
        return arrange(conditions, config["conditionsAll"]);

    Conditions inOrder;
    for (const auto& [field, condition] : conditions) {
        if (condition.col == field)
            inOrder.append(condition);
    }
    return inOrder;
}

SavedView::Type decodeType(const QString& viewType)
{
    // Any other text, including that of a missing view_type, gives Everyones.
    if (viewType == u"1")
        return SavedView::Type::OwnAndShared;
    return viewType == u"2" ? SavedView::Type::ListedUsers : SavedView::Type::Everyones;
}

SavedView::ListedUsers decodeListedUsers(const Value& config)
{
    const QStringList tests = textsOf(config["vt3-types"]);
    // Looks at the raw entries rather than the decoded ids: if the only entry of vt3-users fails
    // isId, users is empty but namesAnyone is still true.
    const auto names = [&](const char* key) { return !entriesOf(config[key]).empty(); };
    return {.users = idsOf(config["vt3-users"]),
            .regions = idsOf(config["vt3-regions"]),
            .offices = idsOf(config["vt3-offices"]),
            .businessLines = idsOf(config["vt3-business_lines"]),
            .namesAnyone = names("vt3-users") || names("vt3-regions") || names("vt3-offices")
                           || names("vt3-business_lines"),
            .testsOwner = tests.contains(u"1"),
            .testsSharing = tests.contains(u"2"),
            .negated = config["vt3-in"].text() == u"not_in",
            .either = config["vt3-join"].text() == u"OR"};
}

} // namespace

SavedView SavedView::decode(const Value& config)
{
    SavedView view;
    view.fields = textsOf(config["fields"]);
    for (const auto& [field, direction] : config["order"].members())
        view.order.append({field, direction.text()});
    view.conditions = decodeConditions(config);
    view.type = decodeType(config["view_type"].text());
    view.listed = decodeListedUsers(config);

    if (const Value& range = config["range"]; range.isRecord())
        view.range = {
            range["type"].text(), range["col"].text(), {range["start"].text(), range["end"].text()}};

    const Value& targets = config["tw"];
    // An operator without a filter sets no test; the filter decides whether there is one.
    if (!empty(targets["name_filter"]))
        view.targetName = {targets["name_op"].text(), targets["name_filter"].text()};
    if (const QString priority = targets["priority_filter"].text(); !priority.isEmpty())
        view.targetPriority = {targets["priority_op"].text(), priority};
    return view;
}

} // namespace qv
