#pragma once

#include "service/Call.h"
#include "service/Store.h"

namespace qvservice {

/// Passwords, locks and messages, which last as long as the process, and the installations and tokens,
/// which are kept in the database, so that clients stay signed in when the service starts again.
class SignIns {
public:
    struct Login {
        Id user = 0;
        std::string passwordDigest = {};
        bool locked = false;
        int failures = 0;
        bool forceReset = false;
        std::vector<Json> profilePatches = {};
        std::map<Id, std::string> messages = {};
    };

    struct Token {
        Caller caller;
        /// Why the token is refused; empty while it holds.
        std::string refusal = {};
    };

    SignIns(Database& database, const Store& store);

    void allow(const std::string& email, const std::string& password, Id user);
    /// Throws for an address that is not allowed in.
    Login& login(const std::string& email) { return _logins.at(email); }
    Id queueMessage(const std::string& email, const std::string& message);

    Reply authenticate(const Json& request);
    Reply setMessageRead(const Caller& caller, const Json& request);
    Reply setInstallation(const Caller& caller, const Json& request);

    Token check(const std::string& token) const;
    void expireTokens();
    void invalidateTokens();

private:
    Reply _admit(Login& login, const std::string& installationId);
    Json _profile(const Login& login, Id installation, Id device) const;

    Database& _database;
    const Store& _store;
    std::map<std::string, Login> _logins;
    Id _lastMessage = 0;
};

} // namespace qvservice
