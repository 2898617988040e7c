#pragma once

#include "kit/ManualClock.h"
#include "platform/Settings.h"
#include "service/Service.h"

namespace qv {

class TestNetwork;
class Dbhandler;

/// What the devices of one test share: the time, and the stand-in service, whose clock follows it.
class Backend {
public:
    explicit Backend(qvservice::Options options = {});

    ManualClock clock;
    qvservice::Service service;

    /// The deployment settings of a client of this service.
    Settings settings() const;

    /// Runs the event loop until no device has anything left to do but wait for the user, for a timer or for
    /// a request that the service holds.
    void settle();
    /// Lets time pass in steps short enough for the probes to be answered, and settles after each. A user who
    /// does nothing meanwhile is signed out. For hours and days, use `setTime`.
    void advance(Milliseconds span);
    /// Jumps to a local "Y-m-d H:i:s" without running any timer.
    void setTime(const QString& time);

    /// The requests of a call, as the `Request` records that they carried.
    Rows requests(const char* call) const;

    /// A running client, which `settle` waits for until it is detached.
    struct Client {
        const TestNetwork* network;
        const Dbhandler* db;
        bool operator==(const Client&) const = default;
    };
    void attach(Client client) { _clients.append(client); }
    void detach(Client client) { _clients.removeOne(client); }

private:
    bool _isIdle() const;

    QString _caFile;
    QList<Client> _clients;
};

} // namespace qv
