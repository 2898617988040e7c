#pragma once

#include "service/Table.h"

namespace qvservice {

/// The objects of the sample company's account, with their field definitions.
std::vector<Table> companyTables();

} // namespace qvservice
