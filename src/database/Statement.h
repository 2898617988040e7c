#pragma once

#include "support/Value.h"

struct sqlite3_stmt;

namespace qv {

/// Owns one prepared statement of the engine, and carries values in and out of it.
class Statement {
public:
    explicit Statement(sqlite3_stmt* handle);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    /// False unless there is one value per marker, and none is a list or a record.
    bool bind(const Value::Items& params);
    /// Runs to the end, appending the rows. False when the engine reports an error.
    bool run(Rows& rows);
    /// Releases the parameters and the engine's locks, ready for the next use.
    void reset();

    bool isInsert() const { return _isInsert; }
    bool changesRows() const { return _changesRows; }

private:
    bool _bind(int marker, const Value& value);
    Value _column(int index) const;
    Value::Members _emptyRow() const;

    sqlite3_stmt* _handle;
    bool _isInsert = false;
    bool _changesRows = false;
    /// The engine reads bound texts in place. One buffer per marker, kept from row to row so that a statement
    /// that is used again converts its texts without allocating.
    std::vector<std::vector<char>> _boundTexts;
};

} // namespace qv
