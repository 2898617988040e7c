#pragma once

#include "service/Record.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace qvservice {

using Json = nlohmann::ordered_json;

// Readers that accept whatever a client may send: the wrong kind reads as null, "" or 0.

const Json& member(const Json& object, const std::string& name);
std::string textOf(const Json& value);
Id idOf(const Json& value);
std::vector<std::string> textsOf(const Json& list);

/// A discarded value when the text is not JSON.
Json parseJson(const std::string& text);
std::string jsonText(const Json& value);

} // namespace qvservice
