#pragma once

#include "support/Value.h"

#include <QList>

namespace qv {

/// One test on a field, as a saved list view or a caller states it.
struct Condition {
    /// The field.
    QString col;
    /// The operand's name, such as "equals" or "between".
    QString oper;
    /// A text, a number, or a list of option texts.
    Value val;
    /// The connector to the next condition: "AND" or "OR".
    QString join;
    /// The dates of "between".
    QString start;
    QString end;
};

using Conditions = QList<Condition>;

/// One key of a list's order.
struct SortKey {
    QString field;
    /// "ASC" or "DESC" in any letter case; a key with any other direction is left out.
    QString direction;
};

} // namespace qv
