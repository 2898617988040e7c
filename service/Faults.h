#pragma once

#include "service/Service.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace qvservice {

struct Fault {
    enum class Kind {
        None,
        Break,
        Error,
        LoseReply,
        Stall,
        StallReply,
        Rewrite,
        Redirect,
        Flood,
        Encoded,
        Status
    };

    Kind kind = Kind::None;
    /// The error text, the redirect's location, or the encoded body or the one sent with a status.
    std::string text = {};
    Rewrite rewrite = {};
    /// The `Content-Encoding` of an encoded body.
    std::string encoding = {};
    /// The HTTP status of a body sent with one.
    int status = 200;
    /// The releases that had happened when the request met the fault.
    int releasesSeen = 0;
    /// The request's `tag`.
    std::string tag = {};
};

/// The faults that a test has ordered, and the requests seen. Safe on any thread.
class Faults {
public:
    explicit Faults(bool keepRequests) : _keepRequests(keepRequests) {}

    void order(const std::string& call, When when, Fault fault);
    void setReachable(bool reachable);
    void clear();

    /// Notes a request and tells what is to happen to it.
    Fault meet(const Request& request);
    std::vector<Request> requests(const std::string& call) const;
    void clearRequests();

    /// Blocks until the first release after the request met `fault`, which may have come already. False when
    /// the service is closing instead.
    bool hold(const Fault& fault);
    int held() const;
    bool holds(const std::string& tag) const;
    void release();
    void close();
    bool closing() const;

private:
    struct Order {
        std::string call;
        When when;
        Fault fault;
    };

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Order> _orders;
    std::vector<Request> _requests;
    bool _keepRequests;
    bool _reachable = true;
    bool _closing = false;
    /// The tags of the requests being held, until the next release.
    std::multiset<std::string> _held;
    int _releases = 0;
};

} // namespace qvservice
