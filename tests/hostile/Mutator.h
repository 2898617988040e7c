#pragma once

#include <mutex>
#include <random>
#include <string>

namespace qv {

/// Turns a valid reply of the service into a hostile one. A seeded choice of its JSON values gets the wrong
/// kind, loses its member, grows into a huge number or a deep nest, or has SQL and markup where a name or a
/// text stood. Safe to call from the service's threads.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    std::string operator()(const std::string& body);

    /// How many replies have been changed so far.
    int mutated() const;
    /// What was done to the last reply, for a failure message.
    std::string lastChange() const;

private:
    mutable std::mutex _mutex;
    std::mt19937 _random;
    int _mutated = 0;
    std::string _lastChange;
};

/// A gzip stream that inflates to far more than a client accepts, a thousandth of that size on the wire.
const std::string& gzipBomb();

} // namespace qv
