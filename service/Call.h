#pragma once

#include "service/Json.h"

namespace qvservice {

/// Who a token was given to.
struct Caller {
    Id user = 0;
    /// One user on one device: the wire's `offline_installs_id`.
    Id installation = 0;
};

struct Reply {
    static Reply of(const Json& data) { return {jsonText(data)}; }
    static Reply error(std::string text) { return {"[]", std::move(text)}; }

    std::string body() const { return R"({"errorno":)" + jsonText(errorno) + R"(,"data":)" + data + "}"; }

    /// JSON text.
    std::string data = "[]";
    std::string errorno = "000";
};

} // namespace qvservice
