#pragma once

#include "database/Sql.h"

#include <optional>

namespace qv {

/// The statement whose one value, `rcount`, is the number of rows that `select` gives without its paging.
/// None when it has no LIMIT of its own, since its rows are then their own total.
std::optional<Sql> getCountQuery(const Sql& select);

} // namespace qv
