#pragma once

#include "database/Sql.h"
#include "models/Condition.h"

namespace qv {

struct FieldDefinition;

/// The SQL test of one condition on a field of `table`, all values as parameters.
/// Empty when the operand has no meaning for that kind of field.
Sql parseFieldCondition(const QString& table, const FieldDefinition& field, const Condition& condition);

} // namespace qv
