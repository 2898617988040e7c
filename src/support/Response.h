#pragma once

#include "support/Value.h"

#include <functional>
#include <type_traits>

namespace qv {

/// What kind of failure an error is. Decided once, where the failure is first seen, and passed on with it.
enum class FailureKind : quint8 {
    Other,
    /// No answer came from the server: no connection, a refused or broken one, a time-out, or a reply that is
    /// not the service's at all.
    Connection,
    /// A file opened, but what it holds cannot be read: it is damaged, cut short, or encrypted with another
    /// key, and will not read later either. A file that cannot be opened at the moment, on a full disk or
    /// while another process holds it, fails as `Other`.
    Unreadable,
    /// The installation's key file cannot be read, or made, at the moment. The message names the file and
    /// says why; the databases are as they were, and open again once it can be read.
    Keys,
};

/// How an operation ended, without its payload.
struct Outcome {
    bool error = false;
    /// The operation was cut short, by a closed connection or a stopped sync.
    bool aborted = false;
    QString msg;
    /// The HTTP status of a reply that was not a success; 0 for every other failure.
    quint32 errorCode = 0;
    FailureKind kind = FailureKind::Other;
};

/// What an operation returns or hands to its callback. Failures are values: test `error`, then show `msg`.
///
/// Any response converts to the untyped `Response` and back, keeping only its outcome. So a plain `Callback`
/// serves wherever the payload is of no interest, and `done(Responses::error(...))` suits every callback.
template <class Data>
struct ResponseOf : Outcome {
    Data data{};

    ResponseOf()
    {
        if constexpr (std::is_same_v<Data, Value>)
            data = Value::record();
    }
    ResponseOf(Outcome outcome, Data payload) : Outcome(std::move(outcome)), data(std::move(payload)) {}

    template <class Other>
    requires std::is_same_v<Data, Value> || std::is_same_v<Other, Value>
    ResponseOf(const ResponseOf<Other>& other) : Outcome(other)
    {}

    /// This outcome alone, to pass a failure on to a callback that expects another payload.
    ResponseOf<Value> outcome() const { return {*this, nullptr}; }
};

using Response = ResponseOf<Value>;

template <class Data>
using CallbackOf = std::function<void(const ResponseOf<Data>&)>;
using Callback = CallbackOf<Value>;
/// A continuation that needs no result.
using Action = std::function<void()>;

struct Responses {
    Responses() = delete;

    static Response success(Value data = nullptr) { return {{}, std::move(data)}; }
    static Response error(QString msg = {}, bool aborted = false, Value data = nullptr)
    {
        return {{.error = true, .aborted = aborted, .msg = std::move(msg)}, std::move(data)};
    }
    /// No answer came from the server; `msg` says why.
    static Response connectionFailure(QString msg)
    {
        return {{.error = true, .msg = std::move(msg), .kind = FailureKind::Connection}, nullptr};
    }
    /// What the file holds cannot be read; `msg` says why.
    static Response unreadable(QString msg)
    {
        return {{.error = true, .msg = std::move(msg), .kind = FailureKind::Unreadable}, nullptr};
    }
    /// A success with a typed payload.
    template <class Data>
    static ResponseOf<Data> of(Data data)
    {
        return {{}, std::move(data)};
    }
};

/// Runs a callback that the caller may have left out.
template <class... Parameters, class... Arguments>
void callIfSet(const std::function<void(Parameters...)>& callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace qv
