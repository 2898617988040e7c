#pragma once

#include "support/Guard.h"

#include <deque>

namespace qv {

/// Runs asynchronous operations one at a time, in the order of their arrival. Each starts only after the
/// callback of the one before it has returned.
class SerialQueue : public CallbackOwner {
public:
    /// Starts the work, and calls `next` exactly once when all is over.
    using Operation = std::function<void(Action next)>;

    void add(Operation operation);

private:
    void _startNext();

    std::deque<Operation> _waiting;
    bool _isRunning = false;
};

} // namespace qv
