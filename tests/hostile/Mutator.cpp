/*
 * Damages one JSON reply at a time and builds a gzip stream of blanks. Mutator parses a body and,
 * by seeded chance, swaps it for a fixed broken one, cuts it short, or gives its tree to a Change
 * for one to three edits. Texts that the library would not write enter the tree as markers and are
 * swapped in after the dump. The draws come from one generator under a mutex, so a seed repeats
 * its changes when the same bodies arrive in the same order.
 */
#include "hostile/Mutator.h"

#include <nlohmann/json.hpp>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

/// Where a value sits: its parent and its name or place there.
struct Place {
    // Points into the live tree, so an edit that erases or adds elements can leave it dangling.
    Json* value;
    // Null for the body itself, which has no parent to be erased from or renamed in.
    Json* parent;
    std::string key;
    size_t index;
};

void collect(Json& value, Json* parent, const std::string& key, size_t index, std::vector<Place>& places)
{
    // A parent goes in before its children, so the list starts with the body and its outermost
    // values; apply() relies on this order.
    places.push_back({&value, parent, key, index});
    if (value.is_object()) {
        for (auto& [name, member] : value.items())
            collect(member, &value, name, 0, places);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            collect(value[i], &value, {}, i, places);
    }
}

const std::vector<Json> oddValues = {
    nullptr,
    true,
    false,
    0,
    -1,
    1.5,
    "",
    "x",
    "0",
    "-1",
    "1.5",
    "null",
    "[]",
    Json::array(),
    Json::object(),
    Json::array({1, "a", nullptr}),
    Json{{"a", 1}},
    Json{{"id", Json::object()}},
};

/// Names and texts a client must treat as data. Some are the names of the client's own tables.
const std::vector<std::string> hostileTexts = {
    "owner_info",
    "modified_records",
    "Modified_Records",
    "sqlite_master",
    "recent_items",
    "object_list",
    "merged_records",
    "Set_Back_Records",
    "main.owner_info",
    "x`; DROP TABLE owner_info; --",
    "x'); DELETE FROM modified_records; --",
    "\" OR 1=1 --",
    "id",
    "qv_id",
    "status",
    "",
    " ",
    "a.b.c",
    "<b>bold</b><img src=x onerror=alert(1)>",
    "Tom &amp; Jerry & Co",
    "<script>alert(1)</script>",
    "%u0041%ZZ%",
    "nul\u0000byte",
    "line\nbreak\ttab",
    "\xc3\xa9\xe4\xb8\xad\xe6\x96\x87",
    "\xf0\x9f\x98\x80",
    std::string(5000, 'W'),
};

/// Texts that stand in the JSON as they are, for what the library would not write.
const std::vector<std::string> rawTexts = {
    "1e999",
    "-1e999",
    "123456789012345678901234567890",
    "18446744073709551616",
    "9223372036854775807",
    "-9223372036854775809",
    "2147483648",
    "1.7976931348623157e308",
    "4.9e-324",
    "-0",
    std::string(64, '[') + std::string(64, ']'),
    std::string(2000, '[') + std::string(2000, ']'),
    std::string(100000, '[') + std::string(100000, ']'),
    [] {
        std::string nest;
        for (int i = 0; i < 20000; ++i)
            nest += "{\"a\":";
        return nest + "1" + std::string(20000, '}');
    }(),
};

/// Bodies that are no reply at all.
const std::vector<std::string> brokenBodies = {
    "",
    "null",
    "[]",
    "{}",
    "\"text\"",
    "<html><body>Service unavailable</body></html>",
    R"({"errorno":"000"})",
    R"({"errorno":"000","data":null})",
    R"({"errorno":7,"data":{}})",
    R"({"errorno":"000","data":)",
    "\xef\xbb\xbf{}",
    std::string(3, '\0'),
};

// The control characters set the marker apart from ordinary text, and the closing one keeps marker
// 1 from matching the start of marker 12.
std::string marker(size_t index)
{
    return "\x01raw" + std::to_string(index) + "\x01";
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contained the pattern
    // could not loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

class Change {
public:
    Change(std::mt19937& random, Json& root) : _random(random), _root(root) {}

    std::string apply()
    {
        // Collected afresh for each change, since the one before may have moved or erased what the
        // pointers led to.
        std::vector<Place> places;
        collect(_root, nullptr, {}, 0, places);
        // Below the envelope lies what the client reads; the envelope itself is changed more rarely. Half the
        // changes go to named members, which give a reply its shape, rather than to the many values of rows.
        std::vector<Place> members;
        std::ranges::copy_if(places, std::back_inserter(members),
                             [](const Place& place) { return place.parent && place.parent->is_object(); });
        const std::vector<Place>& pool = _pick(2) && members.size() > 3 ? members : places;
        // Seven times in eight the first three places are skipped. In
        // {"errorno":"000","data":{"a":1}} these are the body, errorno and data, so the pick falls
        // on a. A pool of three or fewer is used whole.
        const Place place = pool[_pick(pool.size() > 3 && _pick(8) ? 3 : 0, pool.size())];
        switch (_pick(9)) {
        case 0:
        case 1: return _setValue(place, oddValues[_pick(oddValues.size())]);
        case 2: return _remove(place);
        case 3:
        case 4: return _rename(place);
        case 5: return _setValue(place, hostileTexts[_pick(hostileTexts.size())]);
        case 6:
        case 7: {
            const size_t raw = _pick(rawTexts.size());
            _raws.push_back(raw);
            return _setValue(place, marker(raw)) + " raw " + rawTexts[raw].substr(0, 24);
        }
        default: return _repeat(place);
        }
    }

    std::string text() const
    {
        // The replace handler puts a substitute character for invalid UTF-8, where the default one
        // would throw.
        std::string body = _root.dump(-1, ' ', false, Json::error_handler_t::replace);
        // The pattern is the marker as dumped, with its quotes and escapes, so the raw text stands
        // bare: 2147483648 becomes a number, not a string. Copies made by _repeat are replaced
        // too, and a marker that a later change removed is just not found.
        for (const size_t raw : _raws)
            replaceAll(body, Json(marker(raw)).dump(), rawTexts[raw]);
        return body;
    }

private:
    size_t _pick(size_t from, size_t to)
    {
        // The distribution includes both ends, hence the minus one; from must be less than to, or
        // the range is invalid.
        return std::uniform_int_distribution<size_t>(from, to - 1)(_random);
    }
    size_t _pick(size_t count) { return _pick(0, count); }

    static std::string _where(const Place& place)
    {
        return place.parent ? (place.key.empty() ? "[" + std::to_string(place.index) + "]" : place.key)
                            : "body";
    }

    std::string _setValue(const Place& place, const Json& value)
    {
        *place.value = value;
        return "set " + _where(place) + " to "
               + value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 40);
    }

    std::string _remove(const Place& place)
    {
        // The body cannot be taken out of anything, so it becomes null instead.
        if (!place.parent)
            return _setValue(place, nullptr);
        if (place.parent->is_object())
            place.parent->erase(place.key);
        else
            place.parent->erase(place.index);
        return "removed " + _where(place);
    }

    std::string _rename(const Place& place)
    {
        // Array elements and the body have no name to change, so they get a hostile text as their
        // value.
        if (!place.parent || !place.parent->is_object())
            return _setValue(place, hostileTexts[_pick(hostileTexts.size())]);
        const std::string name = hostileTexts[_pick(hostileTexts.size())];
        // Copied first, because erasing the member destroys the value that the place points to.
        Json value = *place.value;
        place.parent->erase(place.key);
        (*place.parent)[name] = std::move(value);
        return "renamed " + place.key + " to " + name.substr(0, 40);
    }

    std::string _repeat(const Place& place)
    {
        // Outside an array the value is wrapped: 5 becomes [5,5].
        if (!place.parent || !place.parent->is_array())
            return _setValue(place, Json::array({*place.value, *place.value}));
        // A copy, because push_back may reallocate the array and leave the place's pointer
        // dangling.
        const Json copy = *place.value;
        const size_t times = _pick(2) ? 1 : 500;
        for (size_t i = 0; i < times; ++i)
            place.parent->push_back(copy);
        return "repeated " + _where(place) + " " + std::to_string(times) + " times";
    }

    std::mt19937& _random;
    Json& _root;
    std::vector<size_t> _raws;
};

} // namespace

std::string Mutator::operator()(const std::string& body)
{
    // Held for the whole call, as the generator, the count and the description must change
    // together.
    const std::lock_guard lock(_mutex);
    ++_mutated;
    std::uniform_int_distribution<int> percent(0, 99);
    // With exceptions off, a body that is not JSON yields a discarded value; it is then always
    // answered with a broken body.
    Json root = Json::parse(body, nullptr, false);
    if (root.is_discarded() || percent(_random) < 4) {
        const std::string& broken = brokenBodies[size_t(percent(_random)) % brokenBodies.size()];
        _lastChange = "sent " + broken.substr(0, 40);
        return broken;
    }
    if (percent(_random) < 3) {
        // Both ends are possible: 0 sends nothing, and body.size() sends the body whole.
        const size_t cut = std::uniform_int_distribution<size_t>(0, body.size())(_random);
        _lastChange = "cut after " + std::to_string(cut) + " bytes";
        return body.substr(0, cut);
    }

    Change change(_random, root);
    _lastChange.clear();
    for (int changes = 1 + percent(_random) % 3; changes > 0; --changes)
        _lastChange += change.apply() + "; ";
    return change.text();
}

int Mutator::mutated() const
{
    const std::lock_guard lock(_mutex);
    return _mutated;
}

std::string Mutator::lastChange() const
{
    const std::lock_guard lock(_mutex);
    return _lastChange;
}

const std::string& gzipBomb()
{
    // Built on the first call and kept, so later calls pay nothing for the compression.
    static const std::string bomb = [] {
        constexpr size_t inflated = 100 << 20;
        z_stream stream{};
        // Added to the window bits, 16 makes zlib write a gzip header and trailer instead of its
        // own.
        constexpr int gzipFormat = 16;
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + gzipFormat, 9, Z_DEFAULT_STRATEGY);
        const std::string blanks(1 << 20, ' ');
        std::string out;
        std::array<char, 1 << 16> chunk;
        for (size_t written = 0; written < inflated; written += blanks.size()) {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(blanks.data()));
            stream.avail_in = uInt(blanks.size());
            // The hundredth block of 1 MiB reaches the 100 MiB and finishes the stream; without
            // that the trailer would be missing.
            const int flush = written + blanks.size() >= inflated ? Z_FINISH : Z_NO_FLUSH;
            // A full chunk may mean that more output is waiting, so deflate runs again until it
            // leaves room.
            do {
                stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
                stream.avail_out = uInt(chunk.size());
                deflate(&stream, flush);
                out.append(chunk.data(), chunk.size() - stream.avail_out);
            } while (stream.avail_out == 0);
        }
        deflateEnd(&stream);
        return out;
    }();
    return bomb;
}

} // namespace qv
