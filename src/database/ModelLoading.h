#pragma once

#include "database/TableModel.h"

namespace qv {

class Transaction;

/// What a load of the field definitions found.
struct LoadedModels {
    QList<TableModel> tables;
    /// These are all the tables there are.
    bool isComplete = false;

    void applyTo(TableModels& cache) const;
};

/// Reads the tables that `tx.models()` lacks; all with `force`; `onlyTables` in any case. A single name in
/// `onlyTables` confines the load to that table.
LoadedModels readModels(Transaction& tx, bool force, QStringList onlyTables);

} // namespace qv
