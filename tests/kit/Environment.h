#pragma once

#include "support/Response.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

/// What every test program needs: a fixed time zone and readable failure messages.

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

namespace qv {

void PrintTo(const Value& value, std::ostream* out);

/// `EXPECT_TRUE(succeeded(response))` shows the message of a failure.
testing::AssertionResult succeeded(const Outcome& outcome);

/// The value of a JSON literal.
Value json(const char* text);

/// Puts the process in US Eastern time, which keeps daylight time and differs from the server's zone.
void prepareEnvironment(int& argc, char** argv);

/// While it lives, the device's clock is set to another zone, such as "Pacific/Kiritimati", as a traveller's
/// may be. Moments stay where they are: only what the device's clock shows for them moves.
class DeviceZone {
public:
    explicit DeviceZone(const char* zone);
    ~DeviceZone();
    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;
};

} // namespace qv
