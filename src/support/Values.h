#pragma once

#include "support/Value.h"

/// Tests and small operations on values of any kind. A collection is a list or a record; the keys of a list
/// are its indices.

namespace qv {

/// The entry under `key` in a collection, or null when there is none.
const Value* entryOf(const Value& collection, const Value& key);

/// Whether the whole path of keys exists, also when it ends at null: `isset(profile, "registry", "acttl")`.
template <class... Keys>
bool isset(const Value& object, const Value& key, const Keys&... keys)
{
    const Value* entry = entryOf(object, key);
    if constexpr (sizeof...(keys) == 0)
        return entry != nullptr;
    else
        return entry && isset(*entry, keys...);
}

/// Absent, null, false, "", a collection without entries, or a number that is not above 0. "0" is not empty.
bool empty(const Value& value);
/// The largest id: 2^53 - 1. Every whole number up to it is exact in a 64-bit real, the number of JSON peers
/// and of the values that this system passes around; beyond it, a number may already stand for its
/// neighbour, and the 64-bit integers that the client reads would be cut to their largest. So no id that a
/// peer gives can lie beyond it, and a larger value is no id, whether it comes as a number or as a text. A
/// commit reply that names one is taken like an unreadable id: the entry stays and is sent again, and the
/// service answers a repeat with the id it gave first.
constexpr qint64 largestId = (qint64(1) << 53) - 1;

/// A positive whole number without leading zero, as number or text, up to `largestId`: what tells a saved
/// record from a new one.
bool isId(const Value& value);
/// The id that `value` holds, or 0 when it is none.
qint64 toId(const Value& value);

/// The position of the first entry equal to the needle's text (a number entry: to its number), or -1.
qsizetype inArray(const Value& needle, const Value& collection);
qsizetype count(const Value& collection);
qsizetype getLength(const Value& record);
/// A list as a list and anything else as a record, with the same entries.
Value copyObj(const Value& value);
Value removeKey(const Value& collection, const Value& key);
QString firstKey(const Value& collection);
QString lastKey(const Value& collection);
/// Not-a-number when an entry has no leading number.
double array_sum(const Value& values);
/// The first largest entry above 0, else 0; or its key, else "0".
Value array_max(const Value& values, bool returnKey = false);

/// The lines that describe `value` in a log entry, the members named in `keysFirst` ahead of all others.
QStringList var_dump(const Value& value, const QStringList& keysFirst = {});

} // namespace qv
