#pragma once

#include "database/Sql.h"
#include "models/DateRanges.h"

/// Pieces of a WHERE clause. An empty Sql is "no test": it takes no part in a combination.

namespace qv {

/// In parentheses; no test when there is none to combine.
Sql allOf(const std::vector<Sql>& tests);
Sql anyOf(const std::vector<Sql>& tests);

/// `expression` is one of the values; no test when there are none.
Sql isOneOf(const Sql& expression, const Value::Items& values);
/// The date of `expression` lies in the window.
Sql isWithin(const Sql& expression, const DateRange& range);

} // namespace qv
