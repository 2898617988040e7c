/*
 * Waiting operations stay in a deque, and `_startNext()` is also the callback handed to each, so
 * `_isRunning` drops only when none waits.
 */
#include "database/SerialQueue.h"

namespace qv {

void SerialQueue::add(Operation operation)
{
    _waiting.push_back(std::move(operation));
    if (!_isRunning)
        _startNext();
}

void SerialQueue::_startNext()
{
    _isRunning = !_waiting.empty();
    if (!_isRunning)
        return;
    const Operation operation = std::move(_waiting.front());
    _waiting.pop_front();
    operation(guarded(this, [this] { _startNext(); }));
}

} // namespace qv
