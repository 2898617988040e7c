#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qvservice {

using Id = std::int64_t;

/// Column name to value. Every value is text ("12", "7.50", "2026-03-05 09:00:00"), and relations
/// hold server ids.
using Row = std::map<std::string, std::string>;

/// Whether a record comes with the download, or only to an installation that asks for it: by server
/// search and `getOne`, or, for an event, as user-time data once its date is within 30 days.
enum class Reach { Download, OnRequest };

/// The definition of one column.
struct Field {
    std::string name;
    std::string label = {};
    std::string type = "text";
    /// An enum or set type also gives the field its options.
    std::string dbtype = "varchar(255)";
    std::string group = {};
    /// The table that a relation points into.
    std::string relation = {};
    bool required = false;
    /// The lowest user level that sees the field.
    int level = 0;
};

} // namespace qvservice
