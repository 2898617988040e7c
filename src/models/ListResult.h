#pragma once

#include "models/ListOptions.h"
#include "support/Value.h"

namespace qv {

/// Which page of a list is wanted.
struct Paging {
    /// From 1.
    int page = 1;
    /// Rows per page.
    int rpp = 10;

    /// How many rows come before this page.
    qint64 offset() const { return qint64(std::max(page, 1) - 1) * rpp; }
    /// The page that holds the last of so many rows.
    int lastPage(qint64 rows) const { return rpp > 0 && rows > 0 ? int((rows - 1) / rpp + 1) : 1; }
};

/// One page of a list.
struct ListResult {
    /// Records of column key to value, each with its local `id`.
    Rows data;
    ListOptions opt;
    /// The rows that match on all pages.
    qint64 numresults = 0;
    /// The page that these rows are.
    Paging input;

    qsizetype numrows() const { return std::ssize(data); }
};

} // namespace qv
