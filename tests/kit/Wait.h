#pragma once

#include "kit/Environment.h"

#include <memory>
#include <optional>

namespace qv {

/// Runs the event loop until `condition` holds. False when it still doesn't after a generous while.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);
/// Runs the deferred calls that are due, and those that they defer.
void runDeferredCalls();

/// A callback that keeps its answer. A second answer fails the test.
///
///     Answer<QueryResult> answer;
///     db.aquery("SELECT 1", answer.callback());
///     EXPECT_EQ(answer.wait().data.numrows, 1);
template <class Data = Value>
class Answer {
public:
    CallbackOf<Data> callback() const
    {
        return [response = _response](const ResponseOf<Data>& given) {
            EXPECT_FALSE(response->has_value()) << "answered twice";
            *response = given;
        };
    }

    bool arrived() const { return _response->has_value(); }

    ResponseOf<Data> wait() const
    {
        if (waitUntil([this] { return arrived(); }))
            return **_response;
        ADD_FAILURE() << "never answered";
        return Responses::error("never answered");
    }

private:
    std::shared_ptr<std::optional<ResponseOf<Data>>> _response =
        std::make_shared<std::optional<ResponseOf<Data>>>();
};

/// The answer of an operation: `await<QueryResult>([&](auto done) { db.aquery("SELECT 1", done); })`.
template <class Data = Value, class Start>
ResponseOf<Data> await(Start start)
{
    const Answer<Data> answer;
    start(answer.callback());
    return answer.wait();
}

} // namespace qv
