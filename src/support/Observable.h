#pragma once

#include "support/Guard.h"

#include <vector>

namespace qv {

/// A value that screens watch. A watcher belongs to its owner and ends with it.
template <class T>
class Observable {
public:
    using Watcher = std::function<void(const T&)>;

    const T& get() const { return _value; }

    void set(T value)
    {
        _value = std::move(value);
        std::erase_if(_watchers, [](const auto& entry) { return !entry.first; });
        // A watcher may add another, or set the value again.
        for (const auto& [owner, watcher] : std::vector(_watchers)) {
            if (owner)
                watcher(_value);
        }
    }

    /// Calls `watcher` with the value now and after every set().
    void watch(Guard owner, Watcher watcher)
    {
        _watchers.emplace_back(std::move(owner), watcher);
        watcher(_value);
    }

private:
    T _value{};
    std::vector<std::pair<Guard, Watcher>> _watchers;
};

} // namespace qv
