#pragma once

#include "service/Call.h"
#include "service/Options.h"
#include "service/RowWriter.h"
#include "service/Store.h"

namespace qvservice {

/// The calls that hand out records. Every user gets all of the company's records, and of those
/// that come on request the ones which the installation has asked for.
class Downloads {
public:
    Downloads(Database& database, const Store& store, const Clock& clock, const Options& options);

    /// `continueOffset` is the last id sent, so changes made between pages shift nothing.
    Reply getUserData(const Caller& caller, const Json& request);
    Reply getDeleted(const Json& request);
    Reply getOne(const Caller& caller, const Json& request);
    Reply autocomplete(const Json& request);
    Reply getUserTimeData(const Caller& caller);
    Reply setGotUserTimeData(const Caller& caller, const Json& request);
    Reply setReloaded(const Caller& caller, const Json& request);

    void orderReload(const std::string& tableName);

private:
    /// What one installation is due of one table.
    struct Due {
        const Table& table;
        Id installation;
        std::int64_t since;
        bool reload;
    };

    std::vector<Due> _due(const Caller& caller, const Json& request);
    Json _summary(const std::vector<Due>& tables, const Json& request);
    /// Adds at most `room` records above `lastId`, and moves it on. True when more are left.
    bool _fill(RowWriter& writer, const Due& due, int room, Id& lastId);
    Json _removedSince(const Json& request);

    Database& _database;
    const Store& _store;
    const Clock& _clock;
    int _pageRows;
    bool _numbersAsText;
};

} // namespace qvservice
