#pragma once

#include "kit/ManualClock.h"
#include "kit/Recorded.h"
#include "platform/Settings.h"
#include "service/Service.h"

#include <memory>

namespace qv {

class TestNetwork;
class Dbhandler;

/// What the devices of one test share: the time, and the stand-in service, whose clock follows it.
class Backend {
public:
    explicit Backend(qvservice::Options options = {});
    ~Backend();

    ManualClock clock;
    qvservice::Service service;

    /// The deployment settings of a client of this service.
    Settings settings() const;

    /// Runs the event loop until no device has anything left to do but wait for the user, for a timer or for
    /// a request that the service holds.
    void settle();
    /// Whether every device waits only for the user, for a timer or for a request that the service holds: no
    /// database work, no other request and no deferred call is still to be answered. Each request is known by
    /// the tag that its network gave it, so that one that the client gave up on while the service held it
    /// never stands for another.
    bool isIdle() const;
    /// Lets time pass in steps short enough for the probes to be answered, and settles after each. A user who
    /// does nothing meanwhile is signed out. For hours and days, use `setTime`.
    void advance(Milliseconds span);
    /// Jumps to a local "Y-m-d H:i:s" without running any timer.
    void setTime(const QString& time);

    /// The requests of a call, as the `Request` records that they carried.
    Recorded<Rows> requests(const char* call) const;

    /// A running client, which `settle` waits for until it is detached.
    struct Client {
        const TestNetwork* network;
        const Dbhandler* db;
        bool operator==(const Client&) const = default;
    };
    void attach(Client client) { _clients.append(client); }
    /// The client has gone, and `network` with it. Whatever it sent and the service holds stays held, so the
    /// network is kept until those requests end: they are the earlier client's, never a later one's.
    void detach(Client client, std::unique_ptr<TestNetwork> network);

private:
    QString _caFile;
    QList<Client> _clients;
    std::vector<std::unique_ptr<TestNetwork>> _gone;
};

} // namespace qv
