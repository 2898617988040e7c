#pragma once

#include "service/Call.h"
#include "service/Store.h"

namespace qvservice {

/// The `commit` call. A field is applied where `updated` differs from `original`; where the
/// service's own value has changed too, that value stays and the record is reported as a conflict.
class Commits {
public:
    Commits(Database& database, Store& store);

    Reply commit(const Caller& caller, const Json& request);
    /// For a client that starts over with an empty database and will use its local ids again.
    void forgetInserts(Id installation);

private:
    /// One record of a request.
    struct Change {
        const Caller& caller;
        const Table& table;
        std::string offlineId;
        const Json& original;
        const Json& updated;
    };

    void _apply(const Change& change, Json& result);
    Id _insert(const Change& change);
    void _update(const Change& change, Id id, const Json& original, Json& result);
    void _remember(const Change& change, Id id);

    Database& _database;
    Store& _store;
};

} // namespace qvservice
