#pragma once

#include "support/Response.h"

#include <QObject>
#include <QPointer>

#include <memory>

/// A callback has an owner. It is dropped when the owner is gone or has dropped its callbacks, as happens at
/// sign-out; every other callback runs exactly once. Main thread only.

namespace qv {

/// Base of (or member in) anything that waits for callbacks. Widgets need none: a QObject is an owner too.
class CallbackOwner {
public:
    CallbackOwner() = default;
    /// An owner whose callbacks are also dropped whenever those of `scope`, which outlives it, are.
    explicit CallbackOwner(const CallbackOwner* scope) : _scope(scope) {}
    CallbackOwner(const CallbackOwner&) = delete;
    CallbackOwner& operator=(const CallbackOwner&) = delete;

    /// Callbacks guarded so far never run. Calling this before each request keeps only the latest answer.
    void dropCallbacks() { ++*_generation; }

private:
    friend class Guard;

    /// Grows whenever this owner or a scope around it drops its callbacks.
    quint64 _stamp() const { return *_generation + (_scope ? _scope->_stamp() : 0); }

    const CallbackOwner* _scope = nullptr;
    std::shared_ptr<quint64> _generation = std::make_shared<quint64>(0);
};

/// Tells whether an owner still wants the callbacks that it asked for when the guard was made.
class Guard {
public:
    Guard(const CallbackOwner* owner) : _owner(owner->_generation, owner), _stamp(owner->_stamp()) {}
    Guard(const QObject* owner) : _object(owner) {}

    explicit operator bool() const
    {
        const auto owner = _owner.lock();
        return owner ? owner->_stamp() == _stamp : !_object.isNull();
    }

private:
    /// Shares the life of the owner's generation counter.
    struct OwnerPointer : std::weak_ptr<const CallbackOwner> {
        OwnerPointer() = default;
        OwnerPointer(const std::shared_ptr<quint64>& life, const CallbackOwner* owner)
            : weak_ptr(std::shared_ptr<const CallbackOwner>(life, owner))
        {}
    };

    OwnerPointer _owner;
    quint64 _stamp = 0;
    QPointer<const QObject> _object;
};

/// `function`, made to do nothing once its owner no longer wants it.
template <class Function>
auto guarded(Guard owner, Function function)
{
    return [ owner = std::move(owner), function = std::move(function) ]<class... Arguments>(
        Arguments && ... arguments) mutable requires std::invocable<Function&, Arguments...>
    {
        if (owner)
            function(std::forward<Arguments>(arguments)...);
    };
}

/// The callback for one step of a flow: a failure goes to `done` (which may be empty), a success runs `next`,
/// with the response's `data` if it takes an argument.
template <class Data, class Next>
auto onSuccess(Guard owner, CallbackOf<Data> done, Next next)
{
    return [owner = std::move(owner), done = std::move(done),
            next = std::move(next)](const auto& response) mutable {
        if (!owner)
            return;
        if (response.error)
            callIfSet(done, response.outcome());
        else if constexpr (std::invocable<Next&>)
            next();
        else
            next(response.data);
    };
}

/// Runs `action` on the next turn of the event loop. Deferred calls keep their order. For the main thread,
/// which makes and checks the guards; a worker's result comes back by a queued call of its own (see
/// `QVSQLConnection`).
void callLater(Guard owner, Action action);
/// The calls that `callLater` deferred and that have not had their turn yet, those whose owner is gone
/// included, in the whole process. Lets a test tell whether the application still has a step of its own to
/// take.
int pendingDeferredCalls();

} // namespace qv
