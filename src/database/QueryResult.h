#pragma once

#include "support/Response.h"
#include "support/Value.h"

#include <QMap>

namespace qv {

/// What one statement gave.
struct QueryResult {
    /// One record per row: column name or alias to null, number or text.
    Rows rows;
    qint64 numrows = 0;
    /// `numrows`, or the total over all pages when a count was asked for.
    qint64 numresults = 0;
    /// The id of the row that an INSERT made; 0 for every other statement.
    LocalId insertid = 0;
    /// The rows that an INSERT, UPDATE or DELETE changed.
    qint64 changes = 0;

    /// The first row; absent when there is none.
    Value first() const { return rows.empty() ? Value() : rows.front(); }
};

/// Whether a paged statement also reports the total of all its pages.
enum class Count { No, Yes };

/// The answers of a batch by key. The keys of a plain list are "0", "1", ...
using BatchResults = QMap<QString, ResponseOf<QueryResult>>;

/// A statement that failed in the engine, as the application log wants it.
struct FailedStatement {
    QString sql;
    QString message;
    /// Takes the place of the caller's context when set.
    QString context;
    /// It was to count the rows of the caller's statement.
    bool isCount = false;
};

} // namespace qv
