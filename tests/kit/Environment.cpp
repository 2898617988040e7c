/*
 * Gives test programs a fixed time zone and locale, and lets failure messages show Qt strings and
 * JSON values as readable text.
 */
#include "kit/Environment.h"

#include "support/Json.h"

#include <ctime>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace qv {

void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isAbsent() ? QString("(absent)") : json_encode(value));
}

testing::AssertionResult succeeded(const Outcome& outcome)
{
    return testing::AssertionResult(!outcome.error) << outcome.msg.toStdString();
}

// A text that does not parse fails the test but does not stop it.
Value json(const char* text)
{
    const Response decoded = json_decode(text);
    EXPECT_TRUE(succeeded(decoded)) << text;
    return decoded.data;
}

namespace {

constexpr char testZone[] = "America/New_York";

void setZone(const char* zone)
{
    // The C library takes up a changed `TZ` for certain only at `tzset`.
    qputenv("TZ", zone);
    tzset();
}

} // namespace

void prepareEnvironment(int& argc, char** argv)
{
    setZone(testZone);
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleMock(&argc, argv);
}

DeviceZone::DeviceZone(const char* zone)
{
    setZone(zone);
}

// Goes back to the zone of the tests, not to the one before, so these objects do not nest.
DeviceZone::~DeviceZone()
{
    setZone(testZone);
}

} // namespace qv
