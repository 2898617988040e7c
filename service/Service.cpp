/*
 * Ties the HTTP listener, the fault orders and the API together behind one object. A request
 * arrives on a connection thread, meets its fault in the listener and, if it is to act, reaches
 * State::answer(), which runs the API under `mutex`. The methods that change users, records or the
 * clock take the same mutex from the caller's thread, so they fall between requests, not inside
 * one. Fault methods go to Faults, which has its own lock, and a held request waits without
 * `mutex`, so the API stays usable meanwhile.
 */
#include "service/Service.h"

#include "service/Api.h"
#include "service/Digest.h"
#include "service/Listener.h"
#include "service/sample/Company.h"

namespace qvservice {

namespace {

/// The API for the length of one expression, with the other threads kept out.
class LockedApi {
public:
    // As a temporary, this lives to the end of the full expression: in `api()->store.row(...)` the
    // lock is held until the call has returned and its result is built. Two such temporaries in
    // one expression would deadlock, as the mutex is not recursive.
    LockedApi(Api& api, std::mutex& mutex) : _api(api), _lock(mutex) {}
    Api* operator->() const { return &_api; }

private:
    Api& _api;
    std::lock_guard<std::mutex> _lock;
};

} // namespace

struct Service::State {
    explicit State(const Options& options)
        : unlocked(options), faults(options.keepRequests),
          listener(options, faults, [this](const Request& request) { return answer(request); })
    {}

    // The braces build the result directly in the caller's place, which is needed because a
    // lock_guard can be neither copied nor moved.
    LockedApi api() { return {unlocked, mutex}; }

    std::string answer(const Request& request)
    {
        // Answered without the lock, so the probe does not wait for a call in progress.
        if (request.call == "monitor")
            return "OK";
        if (request.call == "activeVersions")
            return api()->versions;
        // Named, so that the lock also covers the watcher. Watchers therefore see replies in the
        // order in which the API made them, and one that called back into the API would deadlock.
        const LockedApi locked = api();
        std::string reply = locked->answer(request.call, request.body);
        if (watching)
            watching(request, reply);
        return reply;
    }

    std::mutex mutex;
    /// Guarded by `mutex`.
    Watch watching;
    Api unlocked;
    Faults faults;
    // Has to stay last. Its constructor starts the thread that may call answer() at once, so the
    // other members must exist by then; being destroyed first, it joins that thread before they
    // go.
    Listener listener;
};

Service::Service(const Options& options) : _state(std::make_unique<State>(options)) {}

// Defined here because unique_ptr needs the complete State to delete it.
Service::~Service() = default;

int Service::port() const
{
    return _state->listener.port();
}

std::string Service::url() const
{
    return _state->listener.origin() + Listener::apiPath;
}

std::string Service::probeUrl() const
{
    return _state->listener.origin() + Listener::probePath;
}

void Service::fail(const std::string& call, When when)
{
    _state->faults.order(call, when, {Fault::Kind::Break});
}

void Service::failWith(const std::string& call, const std::string& error, When when)
{
    _state->faults.order(call, when, {Fault::Kind::Error, error});
}

void Service::failWithStatus(const std::string& call, int status, const std::string& error, When when)
{
    // The same body that failWith() leads to, but sent with the given status.
    sendStatus(call, status, Reply::error(error).body(), when);
}

void Service::sendStatus(const std::string& call, int status, std::string body, When when)
{
    _state->faults.order(call, when,
                         {.kind = Fault::Kind::Status, .text = std::move(body), .status = status});
}

void Service::loseReply(const std::string& call, When when)
{
    _state->faults.order(call, when, {Fault::Kind::LoseReply});
}

void Service::stall(const std::string& call, When when)
{
    _state->faults.order(call, when, {Fault::Kind::Stall});
}

void Service::stallReply(const std::string& call, When when)
{
    _state->faults.order(call, when, {Fault::Kind::StallReply});
}

void Service::rewrite(const std::string& call, Rewrite rewrite, When when)
{
    // The empty braces fill `text`, as the members are given in the order Fault declares them.
    _state->faults.order(call, when, {Fault::Kind::Rewrite, {}, std::move(rewrite)});
}

void Service::redirect(const std::string& call, const std::string& location, When when)
{
    _state->faults.order(call, when, {Fault::Kind::Redirect, location});
}

void Service::sendEncoded(const std::string& call, std::string body, std::string encoding, When when)
{
    _state->faults.order(call, when, {Fault::Kind::Encoded, std::move(body), {}, std::move(encoding)});
}

void Service::flood(const std::string& call, When when)
{
    _state->faults.order(call, when, {Fault::Kind::Flood});
}

void Service::setReachable(bool reachable)
{
    _state->faults.setReachable(reachable);
}

int Service::stalled() const
{
    return _state->faults.held();
}

bool Service::holds(const std::string& tag) const
{
    return _state->faults.holds(tag);
}

void Service::release()
{
    _state->faults.release();
}

void Service::clearFaults()
{
    _state->faults.clear();
}

std::vector<Request> Service::requests(const std::string& call) const
{
    return _state->faults.requests(call);
}

void Service::clearRequests()
{
    _state->faults.clearRequests();
}

void Service::watch(Watch watch)
{
    // Taking the lock keeps the watcher from being replaced while answer() is calling it.
    const LockedApi locked = _state->api();
    _state->watching = std::move(watch);
}

void Service::expireTokens()
{
    _state->api()->signIns.expireTokens();
}

void Service::invalidateTokens()
{
    _state->api()->signIns.invalidateTokens();
}

void Service::setLocked(const std::string& email, bool locked)
{
    _state->api()->signIns.login(email).locked = locked;
}

void Service::setPassword(const std::string& email, const std::string& password)
{
    _state->api()->signIns.login(email).passwordDigest = md5(password);
}

Id Service::addUser(const std::string& email, const std::string& password, int level)
{
    // insert() locks and unlocks by itself, so it must not be called with the lock held. Other
    // requests may run between these two statements, when the user's record exists but allow() has
    // not yet been called.
    const Id user = insert("users", userRecord("Robin", "Ashby", email, level));
    _state->api()->signIns.allow(email, password, user);
    return user;
}

void Service::patchProfile(const std::string& email, const std::string& json)
{
    // Unlike parseJson(), this throws on malformed text, so a mistake in a patch shows up at the
    // call that made it.
    _state->api()->signIns.login(email).profilePatches.push_back(Json::parse(json));
}

void Service::forceReset(const std::string& email)
{
    _state->api()->signIns.login(email).forceReset = true;
}

Id Service::queueMessage(const std::string& email, const std::string& message)
{
    return _state->api()->signIns.queueMessage(email, message);
}

void Service::setVersions(const std::string& versions)
{
    _state->api()->versions = versions;
}

Id Service::insert(const std::string& table, const Row& values, Reach reach)
{
    return _state->api()->store.insert(table, values, reach);
}

void Service::update(const std::string& table, Id id, const Row& values)
{
    _state->api()->store.update(table, id, values);
}

void Service::remove(const std::string& table, Id id)
{
    _state->api()->store.remove(table, id);
}

Row Service::row(const std::string& table, Id id) const
{
    return _state->api()->store.row(table, id);
}

std::vector<Row> Service::rows(const std::string& table, const Row& having) const
{
    return _state->api()->store.rows(table, having);
}

void Service::orderReload(const std::string& table)
{
    _state->api()->downloads.orderReload(table);
}

void Service::defineField(const std::string& table, const Field& field)
{
    // One named lock spans the whole transaction. The lambda goes through `api`, because calling
    // `_state->api()` inside it would lock the mutex a second time.
    const LockedApi api = _state->api();
    api->database.transact([&] { api->store.define(table, field); });
}

void Service::setTime(std::int64_t seconds)
{
    _state->api()->clock.stopAt(seconds);
}

std::string Service::date() const
{
    return _state->api()->clock.date();
}

} // namespace qvservice
