#pragma once

#include "platform/Clock.h"
#include "support/Identity.h"

#include <memory>
#include <set>

namespace qv {

class ApiHost;
class HttpClient;
class Popups;
struct Settings;

enum class AuthLevel {
    SignedOut,
    /// Against the user's database on this device; there is no token.
    Offline,
    Online,
};

/// The call failed on its way, rather than at the server.
bool isConnectionFailure(const Outcome& outcome);

/// The client of the service's JSON API. It renews an expired token and sends the call again, and ends the
/// session when the server calls the token invalid.
///
/// A callback may be empty. It gets the reply's `data`, the server's error text or a connection failure, on a
/// later turn of the event loop, and is dropped when the user has begun to sign out since.
class QVAPI : private CallbackOwner {
public:
    static constexpr Milliseconds callTimeout{90000};
    static constexpr Milliseconds signInTimeout{40000};
    /// What the service expects, although the body is plain JSON.
    static constexpr char contentType[] = "application/x-www-form-urlencoded";
    /// How often one call may renew the token before its caller hears that it has expired.
    static constexpr int mostRenewals = 3;
    /// Server tables that count as listed in every object list.
    static inline const QStringList coreObjects{"object_permissions"};

    /// Keeps the references, and uses none of them before the first call.
    QVAPI(ApiHost& host, const Settings& settings, HttpClient& http, Identity& identity, Popups& popups);

    /// `fields` is a record; `token`, `version` and `key` are added.
    void run(const QString& endpoint, Value fields, Callback done = {}, Milliseconds timeout = callTimeout);
    /// As `run`, for a caller that outlives the sign-in: `done` is answered after a sign-out too.
    void runPastSignOut(const QString& endpoint, Value fields, Callback done,
                        Milliseconds timeout = callTimeout);
    /// `password` is the digest. Success sets the token, the level and the profile, and is reported once the
    /// user has read the messages that came with it. A failure changes nothing.
    void authenticate(const QString& email, const QString& password, Callback done);
    /// Forgets the token and the level, and drops the replies still to come.
    void endSignIn();

    static Response parseEvent(const QByteArray& reply);
    /// What a call's answer from the network comes to: the service's envelope, whatever the HTTP status, or
    /// else a connection failure.
    static Response readReply(const ResponseOf<QByteArray>& reply);

    QString token;
    AuthLevel authLevel = AuthLevel::SignedOut;
    Profile& profile;

private:
    struct Call;
    using SharedCall = std::shared_ptr<Call>;

    void post(const QString& endpoint, Value request, Milliseconds timeout, Callback done);
    void _send(const SharedCall& call);
    void _handleReply(const SharedCall& call, const Response& reply);
    void _renewToken(const SharedCall& call);
    void _resendWithNewProfile(const SharedCall& call);
    void _endSession(const SharedCall& call, const Response& failure, Action signedOut = {});
    void authCallback(const Response& reply, const Callback& done);
    void _adoptProfile(const Value& record);
    void _alertMessagesAfterAuth(const Response& result, qsizetype next, const Callback& done);

    ApiHost& _host;
    const Settings& _settings;
    HttpClient& _http;
    Identity& _identity;
    Popups& _popups;
    /// The calls that wait for a new token.
    std::set<SharedCall> _renewing;
    /// Unlike the client's own callbacks, these survive a sign-out.
    CallbackOwner _lifetime;
};

} // namespace qv
