/*
 * Answers the service's calls by name, from a JSON body to a JSON reply. A request passes through
 * answer, which opens the transaction, then _checkAndAnswer, which tests the key and the token,
 * and then _answerSignedIn, which picks the handler. Sign-ins, commits and downloads are left to
 * objects that share one database and store. Refusals come back as error replies rather than
 * exceptions.
 */
#include "service/Api.h"

#include "service/Definitions.h"
#include "service/sample/Company.h"
#include "service/sample/Tables.h"

namespace qvservice {

Api::Api(const Options& options)
    : clock(options.time), database(options.stateFile), store(database, clock, companyTables()),
      signIns(database, store), commits(database, store), downloads(database, store, clock, options),
      _key(options.key)
{
    database.run("CREATE TABLE IF NOT EXISTS _log (date TEXT, call TEXT, entry TEXT)");
    // The manager's row tells whether the sample is already in the state file, so a later start on
    // the same file keeps the company and what was changed in it.
    if (store.row("users", managerId).empty())
        database.transact([&] { addSampleCompany(store, clock.day(), options); });
    // Done on every start, also when the company was already there, so the password is the one
    // from the current options.
    signIns.allow(managerEmail, options.password, managerId);
    signIns.allow(liaisonEmail, options.password, liaisonId);
}

std::string Api::answer(const std::string& call, const std::string& body)
{
    const Json envelope = parseJson(body);
    Reply reply;
    // The checks and the work of one call share a transaction. The reply is handed out through the
    // captured variable.
    database.transact([&] { reply = _checkAndAnswer(call, member(envelope, "Request")); });
    return reply.body();
}

Reply Api::_checkAndAnswer(const std::string& call, const Json& request)
{
    if (!request.is_object())
        return Reply::error("The request could not be read.");
    if (textOf(member(request, "key")) != _key)
        return Reply::error("This application's key is not accepted.");
    // Has to come before the token check, since a client that is signing in has no token yet. The
    // application's key is required all the same.
    if (call == "authenticate")
        return signIns.authenticate(request);
    // Clients also log while nobody is signed in.
    if (call == "appLog" || call == "logAction")
        return _log(call, request);

    const auto [caller, refusal] = signIns.check(textOf(member(request, "token")));
    if (!refusal.empty())
        return Reply::error(refusal);
    const Json& installation = member(request, "offline_installs_id");
    // The number is optional, but one that is given must match: a token of installation 7 with a
    // request from 8 is refused.
    if (!installation.is_null() && idOf(installation) != caller.installation)
        return Reply::error("The token belongs to another installation.");
    return _answerSignedIn(call, caller, request);
}

Reply Api::_answerSignedIn(const std::string& call, const Caller& caller, const Json& request)
{
    // Built anew for each call because the lambdas refer to this caller and request. Only the one
    // that is looked up runs.
    const std::map<std::string, std::function<Reply()>> calls{
        {"setMessageRead", [&] { return signIns.setMessageRead(caller, request); }},
        {"setInstallation", [&] { return signIns.setInstallation(caller, request); }},
        {"getObjects",
         [&] {
             return Reply::of({{"rows", objectList(store)}, {"_date", clock.date()}});
         }},
        {"models", [&] { return _models(request); }},
        {"commit", [&] { return commits.commit(caller, request); }},
        {"getUserData", [&] { return _getUserData(caller, request); }},
        {"getDeleted", [&] { return downloads.getDeleted(request); }},
        {"getOne", [&] { return downloads.getOne(caller, request); }},
        {"autocomplete", [&] { return downloads.autocomplete(request); }},
        {"getUserTimeData", [&] { return downloads.getUserTimeData(caller); }},
        {"setGotUserTimeData", [&] { return downloads.setGotUserTimeData(caller, request); }},
        {"setReloaded", [&] { return downloads.setReloaded(caller, request); }},
    };
    const auto found = calls.find(call);
    return found == calls.end() ? Reply::error("Unknown call: " + call) : found->second();
}

Reply Api::_getUserData(const Caller& caller, const Json& request)
{
    // A request with neither field begins a download, and only then are the installation's inserts
    // forgotten; one that continues leaves them alone. This happens before the rows are gathered.
    if (!request.contains("start") && !request.contains("continueFrom"))
        commits.forgetInserts(caller.installation);
    return downloads.getUserData(caller, request);
}

Reply Api::_models(const Json& request) const
{
    Json models = fieldDefinitions(store, textsOf(member(request, "objects")));
    models["_date"] = clock.date();
    return Reply::of(models);
}

Reply Api::_log(const std::string& call, const Json& request)
{
    Json entry = request;
    // The credentials are taken out of a copy, so the log table keeps neither the key nor the
    // token and the request itself is unchanged.
    entry.erase("key");
    entry.erase("token");
    database.run("INSERT INTO _log VALUES (?, ?, ?)", {clock.date(), call, jsonText(entry)});
    return {};
}

} // namespace qvservice
