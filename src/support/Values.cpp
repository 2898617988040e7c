/*
 * Treats lists and records alike by flattening them into pairs of key and value, where a list item
 * gets its position as its key. The searches, sums, key lookups and the log dump share that step
 * and so need a single loop for both kinds. Arguments are taken by const reference, and edits are
 * made on a copy that is handed back. Ids pass one gate: toId() reads a number once isId() has
 * accepted it.
 */
#include "support/Values.h"

#include "support/Numbers.h"

#include <algorithm>

namespace qv {
namespace {

bool isCollection(const Value& value)
{
    return value.isList() || value.isRecord();
}

Value::Members entriesOf(const Value& collection)
{
    // A list has no members, so the growing size of entries is the index of the next item: the
    // third item gets the key "2".
    Value::Members entries = collection.members();
    for (const Value& item : collection.items())
        entries.emplace_back(QString::number(entries.size()), item);
    return entries;
}

QString typeName(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Absent: return "undefined";
    case Value::Kind::Null: return "null";
    case Value::Kind::Flag: return "boolean";
    case Value::Kind::Number: return "number";
    case Value::Kind::Text: return "string";
    case Value::Kind::List: return "Array";
    case Value::Kind::Record: break;
    }
    return "Object";
}

void dump(QStringList& lines, const Value& value, const QStringList& keysFirst, const QString& indent)
{
    if (value.size() == 0) {
        lines << (value.isText() ? value.text() : "(empty)");
        return;
    }
    const auto caption = [&](const QString& key) -> QString { return indent + '[' + key + "] => "; };
    for (const QString& key : keysFirst) {
        if (const Value* entry = entryOf(value, key))
            dump(lines << caption(key), *entry, {}, indent + '\t');
    }
    for (const auto& [key, entry] : entriesOf(value)) {
        if (!isCollection(entry)) {
            lines << caption(key) + (entry.exists() ? entry.text() : "NULL");
            continue;
        }
        // keysFirst goes down with the recursion, so it applies at deeper levels too. An empty
        // nested collection prints "(empty)" between its parentheses.
        dump(lines << caption(key) + typeName(entry) + '(', entry, keysFirst, indent + "     ");
        lines << indent + ')';
    }
}

} // namespace

// The result points into the collection and must not outlive it or a change to it.
const Value* entryOf(const Value& collection, const Value& key)
{
    if (collection.isRecord())
        return collection.has(key.text()) ? &collection[key.text()] : nullptr;
    bool isIndex = false;
    const qsizetype index = key.text().toLongLong(&isIndex);
    // A value that is no collection has size 0, so no index passes the range test.
    return isIndex && index >= 0 && index < collection.size() ? &collection.at(index) : nullptr;
}

bool empty(const Value& value)
{
    if (isCollection(value))
        return value.size() == 0;
    // Absent and null read as 0 here and count as empty, as does -3, while the flag true reads as
    // 1 and does not.
    return value.isText() ? value.text().isEmpty() : value.number() <= 0;
}

bool isId(const Value& value)
{
    if (value.isInteger())
        return value.integer() > 0 && value.integer() <= largestId;
    // A real or a flag is judged by its text: 1.5 fails at the point, true at its letters. The
    // digit test also turns down signs and spaces, which toLongLong() would accept.
    const QString text = value.text();
    if (text.isEmpty() || text.front() == u'0'
        || !std::ranges::all_of(text, [](QChar digit) { return digit >= u'0' && digit <= u'9'; }))
        return false;
    // Digits beyond 64 bits do not read at all.
    bool read = false;
    const qint64 id = text.toLongLong(&read);
    return read && id <= largestId;
}

qint64 toId(const Value& value)
{
    // integer() alone would read 12 from the text "12 items", so the test must come first.
    return isId(value) ? value.integer() : 0;
}

qsizetype inArray(const Value& needle, const Value& collection)
{
    const QString text = needle.text();
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);

    const Value::Members entries = entriesOf(collection);
    const auto found = std::ranges::find_if(entries, [&](const Value::Member& entry) {
        // The needle 5 finds the number 5 and the text "5", but "5.0" finds only the number. Flags
        // and nulls never match, as they differ in kind from a text.
        return entry.second.isNumber() ? isNumber && entry.second.number() == number : entry.second == text;
    });
    return found == entries.end() ? -1 : found - entries.begin();
}

qsizetype count(const Value& collection)
{
    return collection.size();
}

qsizetype getLength(const Value& record)
{
    return record.size();
}

Value copyObj(const Value& value)
{
    return isCollection(value) ? value : Value::record();
}

Value removeKey(const Value& collection, const Value& key)
{
    if (!collection.isList())
        return copyObj(collection).remove(key.text());
    // The list is built anew, so later items move up: without key 1, [a, b, c] becomes [a, c] and
    // c has index 1.
    Value rest = Value::list();
    for (const auto& [index, item] : entriesOf(collection)) {
        if (index != key.text())
            rest.append(item);
    }
    return rest;
}

QString firstKey(const Value& collection)
{
    return collection.size() == 0 ? QString() : entriesOf(collection).front().first;
}

QString lastKey(const Value& collection)
{
    return collection.size() == 0 ? QString() : entriesOf(collection).back().first;
}

double array_sum(const Value& values)
{
    double sum = 0;
    for (const auto& [key, value] : entriesOf(values))
        sum += leadingNumber(value.text());
    return sum;
}

Value array_max(const Value& values, bool returnKey)
{
    double best = 0;
    QString bestKey = "0";
    for (const auto& [key, value] : entriesOf(values)) {
        // The strict comparison keeps the first of equal entries and passes over not-a-number: 3,
        // 7, 7 gives 7 with the key "1".
        if (const double number = leadingNumber(value.text()); number > best) {
            best = number;
            bestKey = key;
        }
    }
    return returnKey ? Value(bestKey) : Value(best);
}

QStringList var_dump(const Value& value, const QStringList& keysFirst)
{
    QStringList lines{"------------BEGIN------------", typeName(value)};
    dump(lines, value, keysFirst, {});
    return lines << "------------END------------";
}

} // namespace qv
