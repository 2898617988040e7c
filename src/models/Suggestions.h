#pragma once

#include "database/Sql.h"

/// The statements behind a relationship picker. A record's label is the text of `fields`, joined by blanks.

namespace qv {

/// Selects {value, qv_id, label} of the live records whose label, or one of its fields, begins with `term`.
Sql suggestionsQuery(const QString& table, const QStringList& fields, const QString& term);
/// Selects the label of the record that a relation's `value` points at.
Sql labelQuery(const QString& table, const QStringList& fields, qint64 value);

} // namespace qv
