/*
 * Reads loosely typed JSON without throwing on a wrong kind, and converts between JSON and text.
 */
#include "service/Json.h"

namespace qvservice {

const Json& member(const Json& object, const std::string& name)
{
    // Static, because the returned reference must outlive this call.
    static const Json null;
    const auto found = object.find(name);
    return found == object.end() ? null : *found;
}

std::string textOf(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

Id idOf(const Json& value)
{
    // Conversion stops at the first character that does not fit: "12abc" gives 12, "" gives 0.
    return std::strtoll(textOf(value).c_str(), nullptr, 10);
}

std::vector<std::string> textsOf(const Json& list)
{
    std::vector<std::string> texts;
    for (const Json& item : list)
        texts.push_back(textOf(item));
    return texts;
}

Json parseJson(const std::string& text)
{
    return Json::parse(text, nullptr, false);
}

std::string jsonText(const Json& value)
{
    // Invalid UTF-8 becomes the replacement character, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace qvservice
