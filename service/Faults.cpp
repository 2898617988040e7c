/*
 * Matches incoming requests against ordered faults and parks those that must wait. A connection
 * thread calls meet(), which picks a fault and stamps it with the current release count; hold()
 * then sleeps until that count moves on or close() is called. One mutex guards the orders, the
 * request log, the held tags and the counters.
 */
#include "service/Faults.h"

#include <algorithm>

namespace qvservice {

namespace {

bool matches(const std::string& wanted, const std::string& call)
{
    return wanted == anyCall ? call != "monitor" && call != "activeVersions" : wanted == call;
}

} // namespace

void Faults::order(const std::string& call, When when, Fault fault)
{
    const std::lock_guard lock(_mutex);
    _orders.push_back({call, when, std::move(fault)});
}

void Faults::setReachable(bool reachable)
{
    const std::lock_guard lock(_mutex);
    _reachable = reachable;
}

void Faults::clear()
{
    {
        const std::lock_guard lock(_mutex);
        _orders.clear();
        _reachable = true;
    }
    // release() takes the same non-recursive mutex, so the block above has to give it up first.
    release();
}

Fault Faults::meet(const Request& request)
{
    const std::lock_guard lock(_mutex);
    if (_keepRequests)
        _requests.push_back(request);
    if (!_reachable)
        return {Fault::Kind::Break};

    Fault met;
    // The loop goes on after a match so that later orders still count down their `after`. With
    // {times 1, after 1}, the first matching request lowers `after` to 0 and passes, the second
    // meets the fault, the third passes.
    for (auto& [call, when, fault] : _orders) {
        if (!matches(call, request.call))
            continue;
        if (when.after > 0) {
            --when.after;
        } else if (when.times > 0 && met.kind == Fault::Kind::None) {
            --when.times;
            met = fault;
        }
    }
    met.releasesSeen = _releases;
    met.tag = request.tag;
    return met;
}

std::vector<Request> Faults::requests(const std::string& call) const
{
    const std::lock_guard lock(_mutex);
    std::vector<Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found),
                         [&](const Request& request) { return matches(call, request.call); });
    return found;
}

void Faults::clearRequests()
{
    const std::lock_guard lock(_mutex);
    _requests.clear();
}

bool Faults::hold(const Fault& fault)
{
    std::unique_lock lock(_mutex);
    // A release between meet() and hold() has already raised the count, say from 0 to 1, and
    // waiting now would miss it.
    if (_releases != fault.releasesSeen)
        return !_closing;
    _held.insert(fault.tag);
    _changed.wait(lock, [this, &fault] { return _releases != fault.releasesSeen || _closing; });
    return !_closing;
}

int Faults::held() const
{
    const std::lock_guard lock(_mutex);
    return int(_held.size());
}

bool Faults::holds(const std::string& tag) const
{
    const std::lock_guard lock(_mutex);
    return _held.contains(tag);
}

void Faults::release()
{
    const std::lock_guard lock(_mutex);
    ++_releases;
    _held.clear();
    _changed.notify_all();
}

void Faults::close()
{
    const std::lock_guard lock(_mutex);
    _closing = true;
    _changed.notify_all();
}

bool Faults::closing() const
{
    const std::lock_guard lock(_mutex);
    return _closing;
}

} // namespace qvservice
