#pragma once

#include "service/Commits.h"
#include "service/Downloads.h"
#include "service/SignIns.h"

namespace qvservice {

/// The service without its transport: the state, and the calls on it. For one thread at a time.
class Api {
public:
    /// Opens the state, and fills a new one with the sample company.
    explicit Api(const Options& options);

    /// The reply's body for the body of a POST call. Each call is one transaction.
    std::string answer(const std::string& call, const std::string& body);

    Clock clock;
    Database database;
    Store store;
    SignIns signIns;
    Commits commits;
    Downloads downloads;
    std::string versions;

private:
    Reply _checkAndAnswer(const std::string& call, const Json& request);
    Reply _answerSignedIn(const std::string& call, const Caller& caller, const Json& request);
    Reply _getUserData(const Caller& caller, const Json& request);
    Reply _models(const Json& request) const;
    Reply _log(const std::string& call, const Json& request);

    std::string _key;
};

} // namespace qvservice
