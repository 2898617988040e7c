#include "sync/QVAPI.h"

#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "support/Json.h"
#include "support/Popups.h"
#include "support/Values.h"
#include "sync/ApiHost.h"

namespace qv {
namespace {

constexpr char invalidResponse[] = "Invalid response.";
/// Begins the message of a connection failure, which may reach the application log.
constexpr char connectionFailureMark[] = "Connection failure: ";
constexpr char sessionExpired[] =
    "I'm sorry, but your session has expired. Please log back in. Error code PI90372.";

/// What the client adds to a profile. A run that is going relies on them while the token is renewed.
constexpr const char* clientMembers[] = {"last_sync_date", "last_model_sync_date", "offline_id", "ttlid"};

bool isSuccessCode(const Value& errorno)
{
    return errorno.isNumber() ? errorno.number() == 0 : errorno.text() == u"000";
}

} // namespace

struct QVAPI::Call {
    QString endpoint;
    Value fields;
    Milliseconds timeout;
    Callback done;
    bool outlivesSignIn = false;
    int renewals = 0;
};

bool isConnectionFailure(const Outcome& outcome)
{
    return outcome.error && outcome.kind == FailureKind::Connection;
}

QVAPI::QVAPI(ApiHost& host, const Settings& settings, HttpClient& http, Identity& identity, Popups& popups)
    : profile(identity.profile), _host(host), _settings(settings), _http(http), _identity(identity),
      _popups(popups)
{}

void QVAPI::run(const QString& endpoint, Value fields, Callback done, Milliseconds timeout)
{
    _send(std::make_shared<Call>(Call{endpoint, std::move(fields), timeout, std::move(done)}));
}

void QVAPI::runPastSignOut(const QString& endpoint, Value fields, Callback done, Milliseconds timeout)
{
    _send(std::make_shared<Call>(Call{endpoint, std::move(fields), timeout, std::move(done), true}));
}

void QVAPI::authenticate(const QString& email, const QString& password, Callback done)
{
    const Value request = Value::record({{"email", email},
                                         {"password", password},
                                         {"browser", _host.browserString()},
                                         {"installationId", _host.installationId()},
                                         {"deviceId", _host.deviceId()}});
    post("authenticate/" + QString::number(qRound64(now() * 1000)), request, signInTimeout,
         guarded(this, [this, done](const Response& reply) { authCallback(reply, done); }));
}

void QVAPI::endSignIn()
{
    dropCallbacks();
    token.clear();
    authLevel = AuthLevel::SignedOut;
    for (const SharedCall& call : std::exchange(_renewing, {})) {
        if (call->outlivesSignIn)
            callIfSet(call->done, Responses::error("Signed out.", true));
    }
}

Response QVAPI::parseEvent(const QByteArray& reply)
{
    const Response body = json_decode(reply);
    if (body.error)
        return Responses::error("Unable to parse response");
    if (!body.data.isRecord())
        return Responses::error(invalidResponse);
    const Value& errorno = body.data["errorno"];
    return isSuccessCode(errorno) ? Responses::success(body.data["data"]) : Responses::error(errorno.text());
}

// The service may send its envelope with any status. Anything else that comes with a status other than 2xx
// is not the service speaking: a proxy, a gateway or a web server in its place.
Response QVAPI::readReply(const ResponseOf<QByteArray>& reply)
{
    if (!reply.error)
        return parseEvent(reply.data);
    if (reply.errorCode != 0) {
        const Response body = json_decode(reply.data);
        if (!body.error && body.data.has("errorno"))
            return parseEvent(reply.data);
    }
    return Responses::connectionFailure(connectionFailureMark + reply.msg);
}

void QVAPI::post(const QString& endpoint, Value request, Milliseconds timeout, Callback done)
{
    if (!request.has("version"))
        request.set("version", applicationVersion());
    request.set("key", _settings.api_key);

    const HttpRequest wire{.method = HttpRequest::Method::Post,
                           .url = QUrl(_settings.urlBase + endpoint),
                           .contentType = contentType,
                           .body = json_encode(Value::record({{"Request", request}})).toUtf8(),
                           .idleTimeout = timeout};
    _http.send(wire, guarded(&_lifetime, [done = std::move(done)](const ResponseOf<QByteArray>& reply) {
                   done(readReply(reply));
               }));
}

void QVAPI::_send(const SharedCall& call)
{
    call->fields.set("token", token);
    post(call->endpoint, call->fields, call->timeout,
         [this, call, sameSignIn = Guard(this)](const Response& reply) {
             if (sameSignIn)
                 _handleReply(call, reply);
             else if (call->outlivesSignIn)
                 callIfSet(call->done, reply);
         });
}

void QVAPI::_handleReply(const SharedCall& call, const Response& reply)
{
    // A call without a token says nothing about a session: it must neither end one nor begin one.
    const bool refusesToken = reply.error && !empty(call->fields["token"]);
    if (refusesToken && reply.msg.contains(u"Token is invalid"))
        _endSession(call, reply, [this] { _popups.alert("Invalid token. Please sign in again.", "Error"); });
    else if (refusesToken && reply.msg.contains(u"Token has expired") && call->renewals < mostRenewals)
        _renewToken(call);
    else
        callIfSet(call->done, reply);
}

void QVAPI::_renewToken(const SharedCall& call)
{
    ++call->renewals;
    _renewing.insert(call);
    authenticate(_identity.globals.email, _identity.globals.password2,
                 [this, call](const Response& signedIn) {
                     if (signedIn.error)
                         _endSession(call, signedIn);
                     else
                         _resendWithNewProfile(call);
                 });
}

void QVAPI::_resendWithNewProfile(const SharedCall& call)
{
    _host.buildProfileAndContinue(guarded(this, [this, call](const Response& built) {
        if (built.error)
            return _endSession(call, built, [this] { _popups.alert(sessionExpired); });
        _renewing.erase(call);
        _send(call);
    }));
}

void QVAPI::_endSession(const SharedCall& call, const Response& failure, Action signedOut)
{
    _renewing.erase(call);
    _host.stopSync();
    callIfSet(call->done, failure);
    _host.signOut(std::move(signedOut));
}

void QVAPI::authCallback(const Response& reply, const Callback& done)
{
    if (reply.error)
        return callIfSet(done, reply);
    const Value& data = reply.data;
    // Every later call names the installation by its number, so a session without one could never sync.
    const Value& user = data["profile"];
    if (data["token"].text().isEmpty() || !isId(user["id"]) || !isId(user["offline_installs_id"]))
        return callIfSet(done, Responses::error(invalidResponse));

    _adoptProfile(data["profile"]);
    token = data["token"].text();
    authLevel = AuthLevel::Online;
    if (!empty(data["offline_device_id"]))
        _host.setDeviceId(data["offline_device_id"].integer());
    _alertMessagesAfterAuth(reply, 0, done);
}

void QVAPI::_adoptProfile(const Value& record)
{
    const Profile earlier = std::exchange(profile, Profile(record));
    for (const char* member : clientMembers) {
        if (authLevel != AuthLevel::SignedOut && earlier.has(member))
            profile.set(member, earlier[member]);
    }
}

void QVAPI::_alertMessagesAfterAuth(const Response& result, qsizetype next, const Callback& done)
{
    const Value item = result.data["msg"].at(next);
    const QString message = item["message"].text();
    if (message.isEmpty())
        return callIfSet(done, result);
    _popups.alert(message, "Alert", guarded(this, [=, this] {
                      run("setMessageRead", Value::record({{"id", item["id"]}}));
                      _alertMessagesAfterAuth(result, next + 1, done);
                  }));
}

} // namespace qv
