/*
 * Runs the HTTP server and turns each request into a Request for _serve(). There the fault met
 * decides the course: some faults reply or break at once, others let `_answer` act first and then
 * spoil, delay or replace its reply. The constructor sets up routes, binds the port and returns
 * once the server thread is running. Destruction has to wake held requests before it stops the
 * server, since their threads are waited for.
 */
#include "service/Listener.h"

#include "service/Call.h"

#include <httplib.h>

#include <future>

namespace qvservice {

namespace {

constexpr char jsonType[] = "application/json";
constexpr char textType[] = "text/plain";
constexpr size_t largestRequest = 64 << 20;
constexpr size_t floodChunk = 64 << 10;
// A 307 makes the client repeat the same method and body at the new location, so a POST stays a
// POST.
constexpr int temporaryRedirect = 307;

/// Unlike a pool, this never runs out, however many requests are being held.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override
    {
        // Drops finished tasks on each new connection, so the list does not grow with the number
        // served. A zero wait only asks for the state and does not block.
        std::erase_if(_running, [](const std::future<void>& each) {
            return each.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        _running.push_back(std::async(std::launch::async, std::move(task)));
    }

    // The destructor of a future from std::async waits for its task, so clearing the list joins
    // the connection threads still running.
    void shutdown() override { _running.clear(); }

private:
    std::vector<std::future<void>> _running;
};

std::unique_ptr<httplib::Server> makeServer(const Options& options)
{
    std::unique_ptr<httplib::Server> server;
    if (options.certificateFile.empty())
        server = std::make_unique<httplib::Server>();
    else
        server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(),
                                                      options.privateKeyFile.c_str());
    if (!server->is_valid())
        throw std::runtime_error("Cannot use the certificate " + options.certificateFile);

    // The server takes ownership of the raw pointer and deletes the queue.
    server->new_task_queue = [] { return new ThreadPerConnection; };
    server->set_payload_max_length(largestRequest);
    server->set_tcp_nodelay(true);
    // An idle connection would hold up the service's end.
    server->set_keep_alive_max_count(1);
    // The library's default lets two services share one port.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    return server;
}

// Closes after the headers: HTTP clients silently repeat a request that got nothing at all.
void breakConnection(httplib::Response& response)
{
    // Promises one byte and then fails to provide it, so the client sees headers followed by a cut
    // connection.
    response.set_content_provider(1, "application/octet-stream",
                                  [](size_t, size_t, httplib::DataSink&) { return false; });
}

} // namespace

Listener::Listener(const Options& options, Faults& faults, Answer answer)
    : _faults(faults), _answer(std::move(answer)), _secure(!options.certificateFile.empty()),
      _port(options.port), _server(makeServer(options))
{
    _route();
    if (_port == 0)
        _port = _server->bind_to_any_port(host);
    else if (!_server->bind_to_port(host, _port))
        _port = -1;
    // Both ways of binding report failure as a negative port by now, and for port 0 `_port` holds
    // the port actually taken.
    if (_port < 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(options.port));

    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A server that does not run yet would miss its stop.
    while (!_server->is_running())
        std::this_thread::yield();
}

Listener::~Listener()
{
    // Must come before stop(): a request waiting in Faults::hold() would otherwise keep its
    // connection thread, and so the join below, waiting for a release that may not come.
    _faults.close();
    _server->stop();
    _thread.join();
}

std::string Listener::origin() const
{
    return std::string(_secure ? "https://" : "http://") + host + ":" + std::to_string(_port);
}

void Listener::_route()
{
    // The lambda copies `call`, a pointer, so the names passed in must outlive the server; string
    // literals do.
    const auto get = [this](const std::string& pattern, const char* call) {
        _server->Get(pattern, [=, this](const httplib::Request& request, httplib::Response& response) {
            _serve({call, request.target, request.get_header_value(tagHeader)}, textType, response);
        });
    };
    get(probePath, "monitor");
    get(std::string(apiPath) + "activeVersions/?", "activeVersions");

    // Read by hand: the body is JSON, though it is labelled as a form.
    _server->Post(std::string(apiPath) + R"((\w+)(/\d*)?)", [this](const httplib::Request& request,
                                                                   httplib::Response& response,
                                                                   const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, size_t size) {
            body.append(data, size);
            return true;
        };
        // A body that could not be read in full is neither noted as a request nor acted on. The
        // first group of the pattern is the call's name: "/api/commit/12" gives "commit", and the
        // number is ignored.
        if (read(append))
            _serve({request.matches[1], body, request.get_header_value(tagHeader)}, jsonType, response);
    });
}

void Listener::_serve(const Request& request, const char* contentType, httplib::Response& response)
{
    using Kind = Fault::Kind;
    const Fault fault = _faults.meet(request);
    // hold() is reached only for a Stall. True means released, and the request goes on to be
    // answered below; false means the service is closing, and the connection breaks.
    if (fault.kind == Kind::Break || (fault.kind == Kind::Stall && !_faults.hold(fault)))
        return breakConnection(response);
    if (fault.kind == Kind::Error)
        return response.set_content(Reply::error(fault.text).body(), contentType);
    if (fault.kind == Kind::Status) {
        response.status = fault.status;
        return response.set_content(fault.text, contentType);
    }
    if (fault.kind == Kind::Redirect)
        return response.set_redirect(fault.text, temporaryRedirect);
    if (fault.kind == Kind::Flood)
        return _flood(response);

    // The faults above return without acting. From here on the call has taken effect, even if its
    // reply is then lost.
    const std::string body = _answer(request);
    if (fault.kind == Kind::LoseReply || (fault.kind == Kind::StallReply && !_faults.hold(fault)))
        return breakConnection(response);
    if (fault.kind == Kind::Encoded) {
        // Not a type that the library compresses, so the bytes go out as they are.
        response.set_header("Content-Encoding", fault.encoding);
        return response.set_content(fault.text, "application/octet-stream");
    }
    // An empty std::function tests as false, so without a Rewrite fault the body goes out
    // unchanged.
    response.set_content(fault.rewrite ? fault.rewrite(body) : body, contentType);
}

void Listener::_flood(httplib::Response& response) const
{
    response.set_chunked_content_provider(
        "application/octet-stream",
        [this, blanks = std::string(floodChunk, ' ')](size_t, httplib::DataSink& sink) {
            // Returning false ends the body. Checking for closing on each chunk lets the
            // connection's thread finish at shutdown even while a client keeps reading.
            return !_faults.closing() && sink.write(blanks.data(), blanks.size());
        });
}

} // namespace qvservice
