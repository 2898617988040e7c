#include "service/SignIns.h"

#include "service/Digest.h"

namespace qvservice {

namespace {

constexpr int failuresThatLock = 10;

// Clients tell these apart by "incorrect login" and "locked".
constexpr char incorrectLogin[] = "You have entered an incorrect login or password.";
constexpr char lockedOut[] = "This account has been locked. Please contact customer service.";

constexpr char companySettings[] = R"({
    "tz": {"offset": "-6", "dst": "1"},
    "registry": {
        "acttl": "1800",
        "offlinettl": "2592000",
        "level": {"contact_accounts": "2", "contacts": "1", "events": "1", "expenses": "1"},
        "deleteLevel": {"contact_accounts": "3"},
        "eventType": "In-Service",
        "mileageRate": "0.58",
        "mileageTypes": "Mileage",
        "odoRequired": "0",
        "recentReferrals": "48"
    },
    "account_registry": {"offlinettl": "2592000"},
    "user_registry": {"events": {"appLength": "3600"}}
})";

} // namespace

SignIns::SignIns(Database& database, const Store& store) : _database(database), _store(store)
{
    _database.run("CREATE TABLE IF NOT EXISTS _installations (id INTEGER PRIMARY KEY, "
                  "user INTEGER, device TEXT, details TEXT, UNIQUE (user, device))");
    _database.run("CREATE TABLE IF NOT EXISTS _tokens (token TEXT PRIMARY KEY, user INTEGER, "
                  "installation INTEGER, refusal TEXT NOT NULL DEFAULT '')");
}

void SignIns::allow(const std::string& email, const std::string& password, Id user)
{
    _logins[email] = {user, md5(password)};
}

Id SignIns::queueMessage(const std::string& email, const std::string& message)
{
    login(email).messages[++_lastMessage] = message;
    return _lastMessage;
}

Reply SignIns::authenticate(const Json& request)
{
    const auto found = _logins.find(textOf(member(request, "email")));
    if (found == _logins.end())
        return Reply::error(incorrectLogin);
    Login& login = found->second;
    if (login.locked)
        return Reply::error(lockedOut);
    if (textOf(member(request, "password")) != login.passwordDigest) {
        login.locked = ++login.failures >= failuresThatLock;
        return Reply::error(incorrectLogin);
    }
    login.failures = 0;
    return _admit(login, textOf(member(request, "installationId")));
}

Reply SignIns::setMessageRead(const Caller& caller, const Json& request)
{
    for (auto& [email, login] : _logins) {
        if (login.user == caller.user)
            login.messages.erase(idOf(member(request, "id")));
    }
    return {};
}

Reply SignIns::setInstallation(const Caller& caller, const Json& request)
{
    _database.run("UPDATE _installations SET details = ? WHERE id = ?",
                  {textOf(member(request, "device_details")), caller.installation});
    return {};
}

SignIns::Token SignIns::check(const std::string& token) const
{
    Token found{{}, "Token is invalid"};
    _database.each("SELECT user, installation, refusal FROM _tokens WHERE token = ?", {token},
                   [&](const Cursor& row) {
                       found = {{row.number(0), row.number(1)}, row.text(2)};
                       return false;
                   });
    return found;
}

void SignIns::expireTokens()
{
    _database.run("UPDATE _tokens SET refusal = 'Token has expired'");
}

void SignIns::invalidateTokens()
{
    _database.run("DELETE FROM _tokens");
}

Reply SignIns::_admit(Login& login, const std::string& installationId)
{
    const Params key{login.user, installationId};
    _database.run("INSERT OR IGNORE INTO _installations (user, device) VALUES (?, ?)", key);
    const Id installation =
        _database.number("SELECT id FROM _installations WHERE user = ? AND device = ?", key);
    const Id device =
        _database.number("SELECT MIN(id) FROM _installations WHERE device = ?", {installationId});

    const std::string token = randomToken();
    _database.run("INSERT INTO _tokens (token, user, installation) VALUES (?, ?, ?)",
                  {token, login.user, installation});
    Json data{{"token", token},
              {"profile", _profile(login, installation, device)},
              {"offline_device_id", std::to_string(device)},
              {"msg", Json::array()}};
    for (const auto& [id, message] : login.messages)
        data["msg"].push_back({{"id", std::to_string(id)}, {"message", message}});
    login.forceReset = false;
    return Reply::of(data);
}

Json SignIns::_profile(const Login& login, Id installation, Id device) const
{
    const Row user = _store.row("users", login.user);
    Json profile = parseJson(companySettings);
    for (const char* name : {"id", "email", "first_name", "last_name", "levels_id", "accounts_id"})
        profile[name] = user.at(name);
    profile["offline_installs_id"] = std::to_string(installation);
    profile["offline_device_id"] = std::to_string(device);
    profile["force_reset"] = login.forceReset ? "1" : "0";
    for (const Json& patch : login.profilePatches)
        profile.merge_patch(patch);
    return profile;
}

} // namespace qvservice
