#pragma once

#include "service/Digest.h"
#include "service/Json.h"
#include "service/Service.h"

#include <httplib.h>

namespace qvservice {

/// 10:00 on Wednesday, March 4, 2026 on the service's clock.
inline constexpr std::int64_t wednesday = 1'772'640'000;

/// Speaks the wire format with no help from the real client.
class WireClient {
public:
    /// Signs in as the manager.
    explicit WireClient(const Service& service, std::string device = "phone")
        : _port(service.port()), _device(std::move(device))
    {
        signIn();
    }

    Json signIn(const std::string& password = samplePassword)
    {
        Json reply =
            post("authenticate/1",
                 {{"email", managerEmail}, {"password", md5(password)}, {"installationId", _device}});
        if (reply["errorno"] == "000")
            _token = textOf(reply["data"]["token"]);
        return reply;
    }

    /// Goes on with the same token at a service that has started anew.
    void reconnect(const Service& service) { _port = service.port(); }

    /// The whole reply.
    Json post(const std::string& endpoint, Json fields = Json::object()) const
    {
        fields.emplace("key", sampleKey);
        fields.emplace("token", _token);
        const httplib::Result result = httplib::Client("127.0.0.1", _port)
                                           .Post("/api/" + endpoint, Json{{"Request", fields}}.dump(),
                                                 "application/x-www-form-urlencoded");
        return result ? Json::parse(result->body) : Json{{"errorno", "no connection"}};
    }

    /// The `data` of a call that must succeed.
    Json call(const std::string& endpoint, const Json& fields = Json::object()) const
    {
        Json reply = post(endpoint, fields);
        EXPECT_EQ(reply["errorno"], "000") << endpoint;
        return reply["data"];
    }

private:
    int _port;
    std::string _device;
    std::string _token;
};

} // namespace qvservice
