#pragma once

#include "service/Record.h"

#include <vector>

namespace qvservice {

struct Column : Field {
    enum class Kind { Text, Integer, Real, Decimal, Date, DateTime, Json };

    Column(Field field);

    /// The one spelling under which a value is stored and compared, since clients write the same
    /// value in several ways (7.5 and "7.50"; null, "" and 0).
    std::string canonical(const std::string& value) const;
    /// What stands in the type's brackets, "80" or "10,2"; empty for an enum or set.
    std::string length() const;
    bool hasOptions() const;

    Kind kind;
};

/// One object of the service.
struct Table {
    /// Null when there is none.
    const Column* column(const std::string& columnName) const;
    /// The name in SQL's notation of every column, in order, joined by commas.
    std::string columnList() const;
    /// The name under which field definitions refer to the table.
    std::string qualifiedName() const;

    /// Its id in the object list. Record ids start above a thousand times this, so that a client
    /// which mixes up local and server ids is found out.
    Id id;
    std::string name;
    std::string singular;
    std::string plural;
    /// The columns whose values, joined by blanks, label a record.
    std::vector<std::string> labelColumns;
    /// The first is `id`.
    std::vector<Column> columns;

    std::string database = "account";
    /// False for the tables that clients know without being told.
    bool listed = true;
    std::string definedOn = "2024-01-08 06:00:00";
};

} // namespace qvservice
