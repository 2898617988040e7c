#pragma once

#include "database/SerialQueue.h"

namespace qv {

class Connections;
class Dbhandler;
class Transaction;

/// Writes the rows of one transaction on the worker thread, calling `Transaction::upsert` once per row, in
/// order. After a failing row the transaction is rolled back, and this is called again with the rows before
/// that one.
using WriteRows = std::function<void(Transaction&, const Rows&)>;

/// The runs of `Dbhandler::upsert`. A run commits in steps, and other work may come between them. Two steps
/// are handed to the worker at a time.
class UpsertQueue {
public:
    static constexpr size_t rowsPerTransaction = 101;

    UpsertQueue(Dbhandler& db, Connections& connections) : _db(db), _connections(connections) {}

    void add(Rows rows, WriteRows write, Callback done);

private:
    struct Run;

    void _storeAhead(const std::shared_ptr<Run>& run);
    void _storeStep(const std::shared_ptr<Run>& run);
    void _keepRowsBeforeFailure(const std::shared_ptr<Run>& run, const std::shared_ptr<Rows>& step,
                                const Response& failure);
    void _end(const std::shared_ptr<Run>& run, const Response& response, bool later = false);

    Dbhandler& _db;
    Connections& _connections;
    SerialQueue _runs;
};

} // namespace qv
