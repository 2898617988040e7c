#pragma once

#include "database/Sql.h"
#include "models/ListResult.h"

namespace qv {

class Transaction;

/// The clauses of a list statement, kept apart so that the total is counted without what only a page needs.
struct ListQuery {
    std::vector<Sql> select;
    /// The table, and any join that decides which rows there are.
    Sql from;
    /// Joins that only add columns, and never add or drop a row.
    std::vector<Sql> labelJoins;
    /// All must hold. Empty ones take no part.
    std::vector<Sql> tests;
    std::vector<Sql> order;
    Paging input;
    ListOptions opt;

    Sql pageStatement() const;
    Sql countStatement() const;

    /// The page with its total.
    ListResult read(Transaction& tx) const;
};

} // namespace qv
