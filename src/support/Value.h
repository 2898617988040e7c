#pragma once

#include <QString>
#include <QStringList>

#include <concepts>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

/// A row's id in the database on this device, and its id on the server. 0 is "none".
using LocalId = qint64;
using ServerId = qint64;

/// Data whose shape the server decides at run time.
///
/// A Value is total: reading a missing member, or a value of another kind, gives an absent or empty result.
/// Copies are cheap and independent (lists and records are copied on write), so they may cross threads.
class Value {
public:
    enum class Kind { Absent, Null, Flag, Number, Text, List, Record };
    using Items = std::vector<Value>;
    using Member = std::pair<QString, Value>;
    using Members = std::vector<Member>;

    Value() = default;
    Value(std::nullptr_t) : _data(nullptr) {}
    template <std::same_as<bool> Flag>
    Value(Flag flag) : _data(flag)
    {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : _data(static_cast<qint64>(number)) {}
    Value(double number) : _data(number) {}
    Value(QString text) : _data(std::move(text)) {}
    Value(const char* text) : _data(QString::fromUtf8(text)) {}

    static Value list(Items items = {});
    /// Of members with the same key, the last value stands in the first one's place.
    static Value record(Members members = {});
    /// As record(), for members whose keys are known to differ, such as a table's columns: spares the search
    /// for repeated keys, which grows with the square of their number.
    static Value distinctRecord(Members members);
    /// A list of the elements of any container: `Value::listOf(ids)`.
    template <class Range>
    static Value listOf(const Range& range)
    {
        return list(Items(range.begin(), range.end()));
    }

    Kind kind() const;
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isNull() const { return kind() == Kind::Null; }
    /// Neither absent nor null.
    bool exists() const { return !isAbsent() && !isNull(); }
    bool isFlag() const { return kind() == Kind::Flag; }
    bool isNumber() const { return kind() == Kind::Number; }
    /// A number that is held exactly, in 64 bits.
    bool isInteger() const { return std::holds_alternative<qint64>(_data); }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }

    /// A text as it is, a number in its shortest form, a flag as "true" or "false"; anything else is "".
    QString text() const;
    /// A number, the leading number of a text, or a flag as 0 or 1; `fallback` for anything else.
    double number(double fallback = 0) const;
    /// As number(), with the fraction cut and the result held within 64 bits.
    qint64 integer(qint64 fallback = 0) const;
    /// As integer(), held within an int: for counts, levels and sizes.
    int toInt(int fallback = 0) const;
    /// True for the flag true, a number other than 0, and a text that is "true" or starts with such a number.
    bool flag() const;

    /// The entries of a list or the members of a record; 0 for anything else.
    qsizetype size() const;
    const Items& items() const;
    const Members& members() const;
    QStringList keys() const;
    /// The text of each entry of a list.
    QStringList texts() const;

    const Value& at(qsizetype index) const;
    const Value& operator[](const QString& key) const;
    /// `key` is ASCII. Spares the common case, a literal, a conversion.
    const Value& operator[](const char* key) const;
    bool has(const QString& key) const;

    /// Adds or replaces a member; a value that is no record becomes one first.
    Value& set(const QString& key, Value value);
    /// Sets every member of `other` on this record.
    Value& merge(const Value& other);
    Value& remove(const QString& key);
    /// Adds an entry; a value that is no list becomes one first.
    Value& append(Value item);

    /// Strict: the number 1 differs from the text "1". The order of members plays no part.
    friend bool operator==(const Value& left, const Value& right);

private:
    class Record;
    using ItemsPointer = std::shared_ptr<Items>;
    using RecordPointer = std::shared_ptr<Record>;

    template <class Key>
    const Value* _find(const Key& key) const;
    Record& _ownRecord();

    std::variant<std::monostate, std::nullptr_t, bool, qint64, double, QString, ItemsPointer, RecordPointer>
        _data;
};

using Rows = Value::Items;

} // namespace qv
