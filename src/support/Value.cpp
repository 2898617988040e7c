#include "support/Value.h"

#include "support/Numbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

/// Members in their order. Rows are small and searched in turn; large maps get an index.
class Value::Record {
public:
    explicit Record(Members members = {}) : _members(std::move(members))
    {
        Members::size_type kept = 0;
        for (Member& member : _members) {
            if (const qsizetype earlier = _position(member.first, kept); earlier >= 0) {
                _members[earlier].second = std::move(member.second);
                continue;
            }
            if (&member != &_members[kept])
                _members[kept] = std::move(member);
            _extendIndex(++kept);
        }
        _members.resize(kept);
    }

    /// Members whose keys the caller knows to differ.
    struct Distinct {};
    Record(Members members, Distinct) : _members(std::move(members)) { _extendIndex(_members.size()); }

    const Members& members() const { return _members; }

    template <class Key>
    const Value* find(const Key& key) const
    {
        const qsizetype position = _position(key, _members.size());
        return position < 0 ? nullptr : &_members[position].second;
    }

    void set(const QString& key, Value value)
    {
        if (const qsizetype position = _position(key, _members.size()); position >= 0) {
            _members[position].second = std::move(value);
            return;
        }
        _members.emplace_back(key, std::move(value));
        _extendIndex(_members.size());
    }

    void remove(const QString& key)
    {
        _members.erase(_members.begin() + _position(key, _members.size()));
        _index.clear();
        _extendIndex(_members.size());
    }

private:
    static constexpr size_t indexedFrom = 64;

    /// Where `key` stands among the first `count` members, or -1.
    template <class Key>
    qsizetype _position(const Key& key, size_t count) const
    {
        if (count >= indexedFrom)
            return _index.value(key, -1);
        for (size_t position = 0; position < count; ++position) {
            if (_members[position].first == key)
                return qsizetype(position);
        }
        return -1;
    }

    void _extendIndex(size_t count)
    {
        while (count >= indexedFrom && size_t(_index.size()) < count)
            _index.insert(_members[_index.size()].first, _index.size());
    }

    Members _members;
    QHash<QString, qsizetype> _index;
};

namespace {

const Value absent;
const Value::Items noItems;
const Value::Members noMembers;

qint64 cutToInteger(double number)
{
    constexpr double limit = 9223372036854775808.0;
    if (number >= limit)
        return std::numeric_limits<qint64>::max();
    return number <= -limit ? std::numeric_limits<qint64>::min() : qint64(number);
}

} // namespace

Value Value::list(Items items)
{
    Value value;
    value._data = std::make_shared<Items>(std::move(items));
    return value;
}

Value Value::record(Members members)
{
    Value value;
    value._data = std::make_shared<Record>(std::move(members));
    return value;
}

Value Value::distinctRecord(Members members)
{
    Value value;
    value._data = std::make_shared<Record>(std::move(members), Record::Distinct());
    return value;
}

Value::Kind Value::kind() const
{
    using enum Kind;
    static constexpr Kind ofAlternative[] = {Absent, Null, Flag, Number, Number, Text, List, Record};
    return ofAlternative[_data.index()];
}

QString Value::text() const
{
    if (const auto* text = std::get_if<QString>(&_data))
        return *text;
    if (const auto* integer = std::get_if<qint64>(&_data))
        return QString::number(*integer);
    if (const auto* real = std::get_if<double>(&_data))
        return numberText(*real);
    if (const auto* flag = std::get_if<bool>(&_data))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

double Value::number(double fallback) const
{
    double result = notANumber;
    if (const auto* integer = std::get_if<qint64>(&_data))
        result = double(*integer);
    else if (const auto* real = std::get_if<double>(&_data))
        result = *real;
    else if (const auto* text = std::get_if<QString>(&_data))
        result = leadingNumber(*text);
    else if (const auto* flag = std::get_if<bool>(&_data))
        result = *flag;
    return std::isnan(result) ? fallback : result;
}

qint64 Value::integer(qint64 fallback) const
{
    if (const auto* integer = std::get_if<qint64>(&_data))
        return *integer;
    if (const auto* text = std::get_if<QString>(&_data)) {
        bool exact = false;
        if (const qint64 integer = text->toLongLong(&exact); exact)
            return integer;
    }
    const double real = number(notANumber);
    return std::isnan(real) ? fallback : cutToInteger(real);
}

int Value::toInt(int fallback) const
{
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<qint64>(integer(fallback), Limits::min(), Limits::max()));
}

bool Value::flag() const
{
    return number() != 0 || (isText() && text() == u"true");
}

qsizetype Value::size() const
{
    return qsizetype(isList() ? items().size() : members().size());
}

const Value::Items& Value::items() const
{
    const auto* items = std::get_if<ItemsPointer>(&_data);
    return items && *items ? **items : noItems;
}

const Value::Members& Value::members() const
{
    const auto* record = std::get_if<RecordPointer>(&_data);
    return record && *record ? (*record)->members() : noMembers;
}

QStringList Value::keys() const
{
    QStringList keys;
    for (const Member& member : members())
        keys.append(member.first);
    return keys;
}

QStringList Value::texts() const
{
    QStringList texts;
    for (const Value& item : items())
        texts.append(item.text());
    return texts;
}

const Value& Value::at(qsizetype index) const
{
    return index >= 0 && index < std::ssize(items()) ? items()[index] : absent;
}

template <class Key>
const Value* Value::_find(const Key& key) const
{
    const auto* record = std::get_if<RecordPointer>(&_data);
    return record && *record ? (*record)->find(key) : nullptr;
}

const Value& Value::operator[](const QString& key) const
{
    const Value* member = _find(key);
    return member ? *member : absent;
}

const Value& Value::operator[](const char* key) const
{
    const Value* member = _find(QLatin1String(key));
    return member ? *member : absent;
}

bool Value::has(const QString& key) const
{
    return _find(key) != nullptr;
}

Value::Record& Value::_ownRecord()
{
    const auto* record = std::get_if<RecordPointer>(&_data);
    if (!record || !*record)
        _data = std::make_shared<Record>();
    else if (record->use_count() > 1)
        _data = std::make_shared<Record>(**record);
    return *std::get<RecordPointer>(_data);
}

Value& Value::set(const QString& key, Value value)
{
    _ownRecord().set(key, std::move(value));
    return *this;
}

Value& Value::merge(const Value& other)
{
    // `other` may be a member of this record.
    const Value source = other; // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& [key, value] : source.members())
        set(key, value);
    return *this;
}

Value& Value::remove(const QString& key)
{
    if (has(key))
        _ownRecord().remove(key);
    return *this;
}

Value& Value::append(Value item)
{
    const auto* shared = std::get_if<ItemsPointer>(&_data);
    if (!shared || shared->use_count() != 1)
        _data = std::make_shared<Items>(items());
    std::get<ItemsPointer>(_data)->push_back(std::move(item));
    return *this;
}

bool operator==(const Value& left, const Value& right)
{
    if (left.kind() != right.kind())
        return false;
    if (left.isNumber() && left.isInteger() != right.isInteger())
        return left.number(notANumber) == right.number(notANumber);
    if (left.isList())
        return left.items() == right.items();
    if (!left.isRecord())
        return left._data == right._data;
    return left.size() == right.size()
           && std::ranges::all_of(left.members(), [&](const Value::Member& member) {
                  return right.has(member.first) && right[member.first] == member.second;
              });
}

} // namespace qv
