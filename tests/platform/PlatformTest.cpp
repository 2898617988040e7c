/*
 * Checks the platform layer through what it returns: settings read from an ini text, folders
 * opened for storage, timers run on a clock and facts derived from a device. The settings tests go
 * through load(), which puts a text in a temporary file, and they build that text from one shared
 * valid beginning, so a case shows just the line it adds. Timers run first on a clock moved by
 * hand, where ticks can be counted exactly, and then on the system's clock, where the test has to
 * wait.
 */
#include "kit/ManualClock.h"
#include "kit/TestDevice.h"
#include "kit/Wait.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <QTemporaryDir>
#include <QTemporaryFile>

using namespace std::chrono_literals;

namespace qv {
namespace {

// Closing the file flushes the text before Settings reads it by name. The file stays on disk until
// the QTemporaryFile is destroyed, which happens after the result has been made.
ResponseOf<Settings> load(const QByteArray& ini)
{
    QTemporaryFile file;
    file.open();
    file.write(ini);
    file.close();
    return Settings::load(file.fileName());
}

const QByteArray required =
    "urlBase = https://crm.example/api\napi_key=a$b,c=;!\nsiteUrl=http://crm.example/\n";

TEST(Settings, ReadsTopLevelKeysAsTheyStand)
{
    const auto settings = load("; a comment\n# another\n\n[General]\n" + required
                               + "supportPhone=\"(555) 010-2000\"\n[other]\napi_key=no\nnot a setting\n");
    ASSERT_TRUE(succeeded(settings));
    EXPECT_EQ(settings.data.urlBase, "https://crm.example/api/");
    EXPECT_EQ(settings.data.api_key, "a$b,c=;!");
    EXPECT_EQ(settings.data.siteUrl, "http://crm.example");
    EXPECT_EQ(settings.data.supportPhone, "(555) 010-2000");
    // Plain http is taken for the loopback address, whereas the next test has it refused for a
    // named host, even one whose name begins with 127.0.0.1.
    EXPECT_TRUE(succeeded(load(required + "urlBase=http://127.0.0.1:8080/")));
    EXPECT_TRUE(succeeded(load("\xEF\xBB\xBF" + required))) << "after a byte order mark";
}

TEST(Settings, NamesTheKeyThatIsMissingOrMalformed)
{
    for (const QByteArray line :
         {"api_key=", "siteUrl=crm.example", "urlBase=http://crm.example/",
          "urlBase=http://127.0.0.1.crm.example/", "appleStoreUrl=page", "caFile=nowhere"}) {
        // A line here repeats a key of the valid beginning or adds an optional one. The message
        // has to contain the text before the equals sign, which is the key's name.
        const auto settings = load(required + line);
        EXPECT_TRUE(settings.error && settings.msg.contains(line.split('=').first())) << line.toStdString();
    }
    EXPECT_TRUE(Settings::load("missing.ini").msg.contains("missing.ini"));

    QTemporaryFile notPem;
    ASSERT_TRUE(notPem.open());
    // The markers of a certificate are there but nothing is between them, so finding the markers
    // cannot be enough to accept the file.
    notPem.write("-----BEGIN CERTIFICATE-----\n\n-----END CERTIFICATE-----\n");
    notPem.close();
    EXPECT_THAT(load(required + "caFile=" + notPem.fileName().toUtf8()).msg.toStdString(),
                testing::HasSubstr("caFile"));
}

TEST(Settings, NamesTheLineThatSaysNothing)
{
    const struct {
        QByteArray line;
        QString says;
    } cases[] = {
        {"urlBase https://crm.example/api", R"("urlBase https://crm.example/api" is not a setting)"},
        {"supportphone=555-0100", "there is no setting supportphone"},
        {"siteUrl=https://crm.example/portal",
         "the setting siteUrl must be a scheme and host alone, such as https://crm.example"},
        {"api_key=\"a$b", "the setting api_key opens a quote that it does not close"},
        {"siteUrl=\"https://crm.example", "the setting siteUrl opens a quote that it does not close"},
        {"supportPhone=\"", "the setting supportPhone opens a quote that it does not close"},
    };
    for (const auto& [line, says] : cases) {
        const auto settings = load(required + line + "\n");
        EXPECT_TRUE(settings.error && settings.msg.endsWith(", line 4: " + says))
            << line.toStdString() << ": " << (settings.error ? settings.msg.toStdString() : "taken");
    }
    // A quote inside a value opens nothing; in the cases above the unclosed quote is the first
    // character of the value.
    EXPECT_TRUE(succeeded(load(required + "api_key=a\"b\"")));
}

TEST(Storage, IsOpenToItsOwnerOnly)
{
    const QTemporaryDir home;
    const auto storage = Storage::open(home.filePath("data/app"), home.filePath("config"));
    ASSERT_TRUE(succeeded(storage));
    for (const QString& directory : {storage.data.directory(), storage.data.configDirectory()})
        EXPECT_FALSE(QFile::permissions(directory) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther));
    // /dev/null is not a directory, so no folder can be made beneath it, whatever rights the user
    // running the test has.
    EXPECT_TRUE(Storage::open("/dev/null/data", home.filePath("config")).error);
}

TEST(Timer, RepeatsUntilStoppedOrDestroyed)
{
    ManualClock manual;
    int ticks = 0;
    auto timer = std::make_unique<Timer>(manual);
    // The third tick destroys the timer from inside its own callback, so the timer must not touch
    // itself once the callback has returned. Ticks fall at 10 and 20 seconds, which makes two by
    // 29; the hour after that has room for hundreds, yet the count stops at 3.
    timer->startRepeating(10s, [&] {
        if (++ticks == 3)
            timer.reset();
    });
    manual.advance(29s);
    EXPECT_EQ(ticks, 2);
    manual.advance(1h);
    EXPECT_EQ(ticks, 3);

    SystemClock system;
    Timer replaced(system);
    // The second start comes before the event loop has run, and takes the place of the first. The
    // count enters at 3, so two repeated ticks bring it to the 5 that ends the wait.
    replaced.startOnce(0ms, [&] { ticks = -1; });
    replaced.startRepeating(0ms, [&] { ++ticks; });
    EXPECT_TRUE(waitUntil([&] { return ticks > 4; }));
}

TEST(Device, DerivesItsClassesFromItsFacts)
{
    // The pairs sit on both sides of a boundary: 199 and 200 part class 160 from 240, 279 and 280
    // part 240 from 320.
    for (const auto& [dpi, density] : {std::pair(199, 160), {200, 240}, {279, 240}, {280, 320}})
        EXPECT_EQ(densityClass(dpi), density);

    TestDevice device;
    // At 100 dots per inch, 300 by 400 has a diagonal of 500 dots, exactly 5 inches, and is no
    // phone. One dot less in height gives about 4.99 inches, and is one.
    device.dpi = 100;
    device.size = {300, 400};
    EXPECT_FALSE(device.isPhone());
    device.size = {300, 399};
    EXPECT_TRUE(device.isPhone());

    EXPECT_EQ(device.manufacturer() + device.deviceName(), "");
    device.system = "iPhone OS 7.1 iPad4,1";
    EXPECT_TRUE(device.isIOS7());
    EXPECT_EQ(device.manufacturer() + ' ' + device.deviceName(), "Apple iPad4,1");
}

} // namespace
} // namespace qv
