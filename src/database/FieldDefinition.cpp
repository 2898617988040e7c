/*
 * Turns the server's description of an object's fields into typed definitions. `QVModel::decode`
 * walks the members of `fields` and hands each to `FieldDefinition::decode`, which reads the
 * choices from the column type and the relation from `rel`. Nothing here reports an error: a part
 * that cannot be used ends as an empty or default member.
 */
#include "database/FieldDefinition.h"

#include "support/Texts.h"

#include <algorithm>

namespace qv {

namespace {

/// The quoted values of a type such as enum('a','b''c').
QStringList choicesOf(const QString& dbtype)
{
    // A quote right after a closing quote is an escaped one: it reopens the last choice and is
    // added to it. So 'b''c' collects b, closes, reopens with a quote and ends as b'c, while the
    // comma in 'a','b' makes the next quote start a new choice.
    QStringList choices;
    bool isQuoted = false;
    QChar previous;
    for (const QChar character : dbtype) {
        const bool isQuote = character == u'\'';
        if (isQuote && !isQuoted && previous != u'\'')
            choices.emplace_back();
        else if (isQuote != isQuoted)
            choices.last() += character;
        isQuoted = isQuoted != isQuote;
        previous = character;
    }
    return choices;
}

/// A list of names, each once. The server sends a list with gaps as a record, and one name by itself.
QStringList namesOf(const Value& list)
{
    QStringList names = list.isList() ? list.texts() : QStringList{list.text()};
    for (const auto& [key, name] : list.members())
        names << name.text();
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

std::optional<Relation> relationOf(const Value& rel)
{
    Relation relation{.table = getTrailing(rel["table"].text(), u'.'),
                      .serverTable = rel["table"].text(),
                      .fields = namesOf(rel["fields"]),
                      .on = rel["on"].text()};
    if (relation.table.isEmpty())
        return std::nullopt;
    // The default has to come before the test for users, so that a relation to users without `on`
    // also ends at `qv_id`.
    if (relation.on.isEmpty())
        relation.on = "id";
    // Relations to users hold server ids.
    if (relation.table == u"users" && relation.on == u"id")
        relation.on = "qv_id";
    return relation;
}

bool isOne(const Value& flag)
{
    return flag.number() == 1;
}

} // namespace

FieldDefinition FieldDefinition::decode(const QString& name, const Value& definition)
{
    const QString dbtype = definition["dbtype"].text();
    const Value& group = definition["group"];
    // A `label` that was sent wins over `display` even when it is empty. `options` only tells that
    // there are choices; their texts come from `dbtype`. A negative `maxlength` becomes 0.
    return {.name = name,
            .label = definition[definition["label"].exists() ? "label" : "display"].text(),
            .type = definition["type"].text(),
            .dbtype = dbtype,
            .level = definition["level"].integer(),
            .required = isOne(definition["required"]),
            .primary = isOne(definition["primary"]),
            .options = definition.has("options") ? choicesOf(dbtype) : QStringList(),
            .length = definition["length"].text(),
            .maxlength = std::max(0, definition["maxlength"].toInt()),
            .group = group.text().isEmpty() ? "Record Details" : group.text(),
            .hasGroup = group.exists(),
            .rel = relationOf(definition["rel"])};
}

bool FieldDefinition::isViewable(qint64 userLevel) const
{
    // A field without a type is not shown. The level is inclusive: a field of level 3 is shown to
    // user level 3, not to 2.
    const QString kind = type.toLower();
    return !kind.isEmpty() && level <= userLevel && kind != u"none" && kind != u"hidden";
}

QVModel QVModel::decode(const Value& definitions)
{
    QVModel model{.groups = namesOf(definitions["groups"]), .fieldOrder = namesOf(definitions["fieldOrder"])};
    for (const auto& [name, definition] : definitions["fields"].members()) {
        if (!name.isEmpty())
            model.fields << FieldDefinition::decode(name, definition);
    }
    return model;
}

const FieldDefinition* QVModel::field(const QString& name) const
{
    // The match is exact in case. The pointer goes into `fields`, so adding to that list may
    // invalidate it.
    const auto found = std::ranges::find(fields, name, &FieldDefinition::name);
    return found == fields.end() ? nullptr : &*found;
}

} // namespace qv
