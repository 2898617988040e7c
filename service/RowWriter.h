#pragma once

#include "service/Database.h"
#include "service/Table.h"

namespace qvservice {

/// Writes a table's records straight into JSON text, which keeps large downloads quick.
class RowWriter {
public:
    enum class Shape { Positional, Named };

    RowWriter(const Table& table, Shape shape, bool numbersAsText);

    /// `record` holds the table's columns in their order.
    void add(const Cursor& record);
    int count() const { return _count; }

    std::string list() const { return "[" + _rows + "]"; }
    /// The table's member of a download: `"name":{"numrows":..,"fields":[..],"rows":[..]}`.
    std::string member() const;

private:
    void _addValue(const Column& column, const char* value);

    const Table& _table;
    bool _named;
    bool _numbersAsText;
    std::string _rows;
    int _count = 0;
};

} // namespace qvservice
