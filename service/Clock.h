#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace qvservice {

/// The service's time, in seconds since 1970. Its date texts are US Central clock time.
class Clock {
public:
    explicit Clock(std::optional<std::int64_t> stoppedAt) : _stoppedAt(stoppedAt) {}

    void stopAt(std::int64_t seconds) { _stoppedAt = seconds; }
    std::int64_t now() const;
    /// "Y-m-d H:i:s", now or some seconds later.
    std::string date(std::int64_t later = 0) const;
    /// The day on the service's clock, whatever this machine's zone: the sample company's today.
    std::chrono::sys_days day() const;

    /// Reads a date text; 0 when it is none. In the hour that repeats in autumn it gives the
    /// earlier moment, so that "changes since" may repeat a change but never skips one.
    static std::int64_t secondsOf(const std::string& date);

private:
    std::optional<std::int64_t> _stoppedAt;
};

/// "Y-m-d H:i:s" of a wall-clock reading.
std::string dateTimeText(std::chrono::sys_seconds reading);
/// "Y-m-d"
std::string dateText(std::chrono::sys_days day);

} // namespace qvservice
