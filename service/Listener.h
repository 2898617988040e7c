#pragma once

#include "service/Faults.h"

#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace qvservice {

/// The HTTP side: listens on loopback from construction to destruction, and acts out the faults.
class Listener {
public:
    static constexpr char host[] = "127.0.0.1";
    static constexpr char apiPath[] = "/api/";
    static constexpr char probePath[] = "/api_relay/monitor.php";

    /// Gives the reply's body. Called on the connection's own thread.
    using Answer = std::function<std::string(const Request&)>;

    /// Throws when the port or the certificate cannot be used.
    Listener(const Options& options, Faults& faults, Answer answer);
    ~Listener();

    int port() const { return _port; }
    std::string origin() const;

private:
    void _route();
    void _serve(const Request& request, const char* contentType, httplib::Response& response);
    void _flood(httplib::Response& response) const;

    Faults& _faults;
    Answer _answer;
    bool _secure;
    int _port;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
};

} // namespace qvservice
