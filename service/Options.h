#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qvservice {

/// The sample company's users who can sign in. The manager (level 3) owns most records and may do
/// everything; the liaison (level 1) may not edit accounts and does not see their revenue.
inline constexpr char managerEmail[] = "dana.whitfield@larkfield.example";
inline constexpr char liaisonEmail[] = "marcus.bell@larkfield.example";
inline constexpr std::int64_t managerId = 101;
inline constexpr std::int64_t liaisonId = 102;

inline constexpr char samplePassword[] = "larkfield";
inline constexpr char sampleKey[] = "Sample-Key-7hQ2$mV9!xT4-bR6wZ8";

/// How much of the sample company a new state starts with. Equal sizes give equal records.
enum class Sample {
    Bare,  ///< Field definitions, users, list views and quick notes only.
    Small, ///< Adds 6 accounts, 14 contacts and a few of everything else: one page.
    Full,  ///< Some hundreds of each: several pages.
};

struct Options {
    Sample sample = Sample::Small;
    /// Exact numbers of records that a first download brings, in place of the sample's own.
    std::optional<int> accounts = {};
    std::optional<int> contacts = {};
    std::optional<int> events = {};

    /// The database file, filled with the sample when new. Empty keeps the state in memory.
    std::string stateFile = {};
    /// 0 takes a free port. The service listens on 127.0.0.1 only.
    int port = 0;
    /// PEM files. With both, the service speaks TLS only.
    std::string certificateFile = {};
    std::string privateKeyFile = {};

    std::string key = sampleKey;
    /// Both users' password.
    std::string password = samplePassword;

    /// Seconds since 1970 at which the clock stands still; without it the real clock runs. The
    /// sample is dated relative to the day of this moment on the service's clock.
    std::optional<std::int64_t> time = {};
    int pageRows = 1000;
    /// False sends the integer columns of records as JSON numbers.
    bool numbersAsText = true;
    /// False keeps no requests, for a service that runs long.
    bool keepRequests = true;
};

} // namespace qvservice
