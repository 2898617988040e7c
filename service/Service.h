#pragma once

#include "service/Options.h"
#include "service/Record.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace qvservice {

/// Which requests of a call meet a fault: `{}` the next one, `{.times = 3}` the next three,
/// `{.after = 1}` the one after the next, `always` all until the faults are cleared.
struct When {
    int times = 1;
    int after = 0;
};
inline constexpr When always{std::numeric_limits<int>::max()};

/// Stands for every POST call where a call's name is asked for.
inline constexpr char anyCall[] = "*";

/// The header in which a sender may name each of its requests, so that it can ask whether the service holds
/// it.
inline constexpr char tagHeader[] = "X-Request-Tag";

struct Request {
    /// "authenticate", "commit" and so on; the GET calls are "activeVersions" and "monitor".
    std::string call;
    /// The body as it arrived, `{"Request":{...}}`; for a GET call, its path and query.
    std::string body;
    /// What the sender named the request in `tagHeader`; empty without it.
    std::string tag = {};
};

/// Gets the JSON text of a reply and returns the body to send instead. Runs on a service thread.
using Rewrite = std::function<std::string(const std::string& body)>;

/// The stand-in for the QuorVane service: a real HTTP server on loopback that runs on threads of
/// its own from construction to destruction. Every member may be called from any thread.
/// A service that cannot start, or an unknown table, column, record or user, throws.
class Service {
public:
    explicit Service(const Options& options = {});
    ~Service();

    int port() const;
    /// The client's API base address, ending in "/".
    std::string url() const;
    std::string probeUrl() const;

    // Faults. A request meets the earliest fault that is due for its call.

    /// Breaks the connection without acting.
    void fail(const std::string& call, When when = {});
    /// Answers with this `errorno` without acting.
    void failWith(const std::string& call, const std::string& error, When when = {});
    /// Answers with this HTTP status and this `errorno` without acting.
    void failWithStatus(const std::string& call, int status, const std::string& error, When when = {});
    /// Answers with this HTTP status and these bytes as the body, without acting.
    void sendStatus(const std::string& call, int status, std::string body, When when = {});
    /// Acts, then breaks the connection.
    void loseReply(const std::string& call, When when = {});
    /// Holds the request until `release()`, and acts only then.
    void stall(const std::string& call, When when = {});
    /// Acts, then holds the reply until `release()`.
    void stallReply(const std::string& call, When when = {});
    /// Acts, then sends what `rewrite` makes of the reply.
    void rewrite(const std::string& call, Rewrite rewrite, When when = {});
    /// Answers 307 without acting.
    void redirect(const std::string& call, const std::string& location, When when = {});
    /// Acts, then sends these bytes as the reply, labelled with this `Content-Encoding`, such as "gzip".
    void sendEncoded(const std::string& call, std::string body, std::string encoding, When when = {});
    /// Sends a body that never ends, without acting.
    void flood(const std::string& call, When when = {});
    /// While false, every connection breaks, the probe's too.
    void setReachable(bool reachable);

    /// How many requests are being held.
    int stalled() const;
    /// Whether the request with this tag is being held. One whose sender has given up on it, which the
    /// service cannot see, stays held until `release()`: what a sender still waits for is the question to
    /// ask.
    bool holds(const std::string& tag) const;
    /// Lets those go on.
    void release();
    /// Forgets all faults, releases, and makes the service reachable.
    void clearFaults();

    /// The requests of a call in order of arrival, those that met a fault included.
    std::vector<Request> requests(const std::string& call = anyCall) const;
    void clearRequests();

    /// Sees each request that the service acts on, with the reply that it made, in the order in which it
    /// acted and before a fault of delivery loses or changes that reply. Runs on a service thread while the
    /// service is locked, so it must be quick and must not call the service. Empty stops the watching.
    using Watch = std::function<void(const Request& request, const std::string& reply)>;
    void watch(Watch watch);

    // Users and sign-in.

    /// The tokens given so far are answered "Token has expired".
    void expireTokens();
    /// The tokens given so far are answered "Token is invalid".
    void invalidateTokens();
    void setLocked(const std::string& email, bool locked = true);
    void setPassword(const std::string& email, const std::string& password);
    /// Adds a user who can sign in, and returns the user's id.
    Id addUser(const std::string& email, const std::string& password, int level = 3);
    /// Merges JSON into later sign-ins' profile: `{"registry":{"acttl":"60"}}`. Null removes a key.
    void patchProfile(const std::string& email, const std::string& json);
    /// The user's next sign-in carries `force_reset`.
    void forceReset(const std::string& email);
    /// Comes with the user's sign-ins until `setMessageRead` names the returned id.
    Id queueMessage(const std::string& email, const std::string& message);
    /// The version check's reply, such as "1.0.0, 1.1.0". Empty at first, which prompts nothing.
    void setVersions(const std::string& versions);

    // Records, as another user of the web application would change them.

    Id insert(const std::string& table, const Row& values, Reach reach = Reach::Download);
    void update(const std::string& table, Id id, const Row& values);
    /// Gives the record status 0 and reports it through `getDeleted`.
    void remove(const std::string& table, Id id);
    /// Also a removed record; empty when there never was one.
    Row row(const std::string& table, Id id) const;
    /// The records not removed that hold all the given values, by id, those on request included.
    std::vector<Row> rows(const std::string& table, const Row& having = {}) const;
    /// Each installation is told to reload the table until it confirms with `setReloaded`.
    void orderReload(const std::string& table);
    /// Adds the column, or replaces its definition and converts its values.
    void defineField(const std::string& table, const Field& field);

    /// Stops the clock at these seconds since 1970. Date texts on the wire are US Central time.
    void setTime(std::int64_t seconds);
    /// The clock as the wire shows it, "Y-m-d H:i:s".
    std::string date() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace qvservice
