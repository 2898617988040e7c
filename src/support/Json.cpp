#include "support/Json.h"

#include "support/Texts.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <unordered_map>

namespace qv {
namespace {

/// Deeper values would overflow the stack of the code that later walks or frees them.
constexpr size_t deepestNesting = 64;

/// Builds a Value from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value result;

    bool null() override { return _add(nullptr); }
    bool boolean(bool flag) override { return _add(flag); }
    bool number_integer(number_integer_t number) override { return _add(number); }
    bool number_unsigned(number_unsigned_t number) override
    {
        return number > quint64(std::numeric_limits<qint64>::max()) ? _add(double(number)) : _add(number);
    }
    bool number_float(number_float_t number, const string_t&) override { return _add(number); }
    bool string(string_t& text) override { return _add(QString::fromStdString(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return _open(true); }
    bool key(string_t& key) override
    {
        // The rows of a page repeat the same keys: they share one copy of each.
        auto [entry, isNew] = _keys.try_emplace(key);
        if (isNew)
            entry->second = QString::fromStdString(key);
        _levels.back().members.emplace_back(entry->second, Value());
        return true;
    }
    bool end_object() override { return _close(Value::record(std::move(_levels.back().members))); }

    bool start_array(size_t) override { return _open(false); }
    bool end_array() override { return _close(Value::list(std::move(_levels.back().items))); }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return false;
    }

private:
    struct Level {
        bool isRecord;
        Value::Members members;
        Value::Items items;
    };

    bool _open(bool isRecord)
    {
        Level level{isRecord};
        // A record in a list is most likely as wide as the one before it.
        if (isRecord && !_levels.empty() && !_levels.back().items.empty())
            level.members.reserve(_levels.back().items.back().members().size());
        _levels.push_back(std::move(level));
        return _levels.size() <= deepestNesting;
    }

    bool _close(Value value)
    {
        _levels.pop_back();
        return _add(std::move(value));
    }

    bool _add(Value value)
    {
        if (_levels.empty())
            result = std::move(value);
        else if (_levels.back().isRecord)
            _levels.back().members.back().second = std::move(value);
        else
            _levels.back().items.push_back(std::move(value));
        return true;
    }

    std::vector<Level> _levels;
    std::unordered_map<std::string, QString> _keys;
};

void writeText(QString& out, const QString& text)
{
    out += u'"';
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '"': out += u"\\\""; break;
        case '\\': out += u"\\\\"; break;
        case '\n': out += u"\\n"; break;
        case '\r': out += u"\\r"; break;
        case '\t': out += u"\\t"; break;
        default:
            if (character < u' ')
                out += QString::asprintf("\\u%04x", character.unicode());
            else
                out += character;
        }
    }
    out += u'"';
}

/// Ends a list or record, in place of the comma after its last entry.
void writeEnd(QString& out, QChar bracket)
{
    if (out.endsWith(u','))
        out.chop(1);
    out += bracket;
}

void write(QString& out, const Value& value)
{
    if (value.isText()) {
        writeText(out, value.text());
    } else if (value.isList()) {
        out += u'[';
        for (const Value& item : value.items()) {
            write(out, item);
            out += u',';
        }
        writeEnd(out, u']');
    } else if (value.isRecord()) {
        out += u'{';
        for (const auto& [key, member] : value.members()) {
            if (member.isAbsent())
                continue;
            writeText(out, key);
            out += u':';
            write(out, member);
            out += u',';
        }
        writeEnd(out, u'}');
    } else {
        out += std::isfinite(value.number(NAN)) ? value.text() : QStringLiteral("null");
    }
}

} // namespace

QString json_encode(const Value& value)
{
    QString out;
    write(out, value);
    return out;
}

Response json_decode(const QByteArray& utf8)
{
    ValueBuilder builder;
    if (!nlohmann::json::sax_parse(utf8.begin(), utf8.end(), &builder))
        return Responses::error("The text is not valid JSON.");
    return Responses::success(std::move(builder.result));
}

Response json_decode(const QString& text)
{
    return json_decode(text.toUtf8());
}

Response json_decode(const char* utf8)
{
    return json_decode(QByteArray(utf8));
}

QString toEscapedJson(const Value& value)
{
    return escapeStr(json_encode(value));
}

Response fromEscapedJson(const QString& text)
{
    return json_decode(unescapeStr(text));
}

} // namespace qv
