#pragma once

#include "database/Sql.h"
#include "models/Condition.h"

#include <QDate>

namespace qv {

class TableModels;
struct FieldDefinition;

/// The SQL test of one condition on a field of `table`, all values as parameters. `models` tells which
/// relations lead to a table of the device, and `today`, the user's, what a date that cannot be read stands
/// for. Empty when the operand has no meaning for that kind of field.
Sql parseFieldCondition(const TableModels& models, const QString& table, const FieldDefinition& field,
                        const Condition& condition, QDate today);

} // namespace qv
