#pragma once

#include "database/DbValues.h"
#include "database/Sql.h"

namespace qv {

/// Builds the statements that write records, each with the record's own columns. Records of one shape share
/// the statement's text, and so the engine's prepared statement.
class SaveQueries {
public:
    /// `now` is the time stamp for records that bring none.
    explicit SaveQueries(QString now) : _now(std::move(now)) {}

    /// An UPDATE when the record's `id` is an id, else an INSERT.
    Sql getSaveQuery(const TableModel& table, const Value& record);
    /// The members that saving adds to this record.
    Value defaultsFor(const Value& record) const;

private:
    /// Where one parameter comes from.
    struct Source {
        Encoding encoding;
        /// The position among the record's members; none for a column that only has its default.
        std::optional<size_t> member;
        Value fallback;
    };

    struct Shape {
        QString table;
        bool isInsert = false;
        bool hasServerId = false;
        QStringList keys;
        QString text;
        std::vector<Source> sources;
    };

    const Shape& _shapeOf(const TableModel& table, const Value& record, bool isInsert);
    void _prepare(Shape& shape, const TableModel& table) const;
    Value _defaults(bool isInsert) const;

    QString _now;
    std::vector<Shape> _shapes;
    /// The shape that the last record had.
    size_t _lastShape = 0;
};

} // namespace qv
