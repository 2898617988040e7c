#include "driver/RecordJourney.h"
#include "kit/Environment.h"
#include "widgets/forms/QVFormItem.h"

#include <QRegularExpression>

namespace qv {
namespace {

constexpr auto central = "";
constexpr auto tokyo = R"({"offset": "9", "dst": "0"})";
constexpr auto utc = R"({"offset": "0", "dst": "0"})";
constexpr auto london = R"({"offset": "0", "dst": "1"})";
constexpr auto india = R"({"offset": "5.5", "dst": "0"})";
constexpr auto nepal = R"({"offset": "5.75", "dst": "0"})";

/// At `moment` (UTC) on a device whose clock keeps `device`, a user whose profile has `tz` (none: the
/// sample's US Central) makes a new event and saves it with no time touched; its form shows `start` to `end`
/// (on the user's clock), and the server stores them as `serverStart` to `serverEnd`. An event that the
/// server holds from `stored` to `storedEnd` is listed as `listed`.
struct Case {
    const char *device, *tz, *moment;
    const char *start, *end, *serverStart, *serverEnd;
    const char *stored, *storedEnd, *listed;
};

// London skips 01:00 to 02:00 UTC on 28 March 2027, Lord Howe 02:00 to 02:30 of its clock on 3 October, and
// Chicago 02:00 to 03:00 on 14 March, when US daylight time begins; it ends on 7 November at 02:00.
constexpr Case cases[] = {
    {"Europe/London", central, "2027-03-28T06:20:00Z", "2027-03-28 01:20:00", "2027-03-28 02:20:00",
     "2027-03-28 01:20:00", "2027-03-28 02:20:00", "2027-03-28 01:30:00", "2027-03-28 02:30:00",
     "3/28/2027 1:30am - 2:30am"},
    {"Europe/London", central, "2027-03-28T01:30:00Z", "2027-03-27 20:30:00", "2027-03-27 21:30:00",
     "2027-03-27 20:30:00", "2027-03-27 21:30:00", "2027-03-27 21:00:00", "2027-03-27 22:00:00",
     "3/27/2027 9:00pm - 10:00pm"},
    {"Australia/Lord_Howe", central, "2027-10-03T07:15:00Z", "2027-10-03 02:15:00", "2027-10-03 03:15:00",
     "2027-10-03 02:15:00", "2027-10-03 03:15:00", "2027-10-03 02:00:00", "2027-10-03 03:00:00",
     "10/3/2027 2:00am - 3:00am"},
    {"America/Chicago", tokyo, "2027-03-14T07:58:00Z", "2027-03-14 16:58:00", "2027-03-14 17:58:00",
     "2027-03-14 01:58:00", "2027-03-14 03:58:00", "2027-03-14 01:30:00", "2027-03-14 03:30:00",
     "3/14/2027 4:30pm - 5:30pm"},
    {"America/Chicago", central, "2027-03-14T05:59:30Z", "2027-03-13 23:59:00", "2027-03-14 00:59:00",
     "2027-03-13 23:59:00", "2027-03-14 00:59:00", "2027-03-13 22:00:00", "2027-03-13 23:00:00",
     "3/13/2027 10:00pm - 11:00pm"},
    {"America/Chicago", central, "2027-03-14T06:30:13Z", "2027-03-14 00:30:00", "2027-03-14 01:30:00",
     "2027-03-14 00:30:00", "2027-03-14 01:30:00", "2027-03-14 01:30:00", "2027-03-14 03:30:00",
     "3/14/2027 1:30am - 3:30am"},
    {"Europe/London", central, "2027-03-14T07:58:53Z", "2027-03-14 01:58:00", "2027-03-14 03:58:00",
     "2027-03-14 01:58:00", "2027-03-14 03:58:00", "2027-03-14 00:00:00", "2027-03-14 01:00:00",
     "3/14/2027 12:00am - 1:00am"},
    {"Europe/London", tokyo, "2027-03-14T08:00:00Z", "2027-03-14 17:00:00", "2027-03-14 18:00:00",
     "2027-03-14 03:00:00", "2027-03-14 04:00:00", "2027-03-14 01:30:00", "2027-03-14 03:30:00",
     "3/14/2027 4:30pm - 5:30pm"},
    {"America/Chicago", central, "2027-11-07T06:30:14Z", "2027-11-07 01:30:00", "2027-11-07 02:30:00",
     "2027-11-07 01:30:00", "2027-11-07 02:30:00", "2027-11-07 00:00:00", "2027-11-07 00:45:00",
     "11/7/2027 12:00am - 12:45am"},
    // Of the two hours from 01:00, a text names the first; 01:30 of standard time has the same one.
    {"America/Chicago", central, "2027-11-07T07:30:14Z", "2027-11-07 01:30:00", "2027-11-07 02:30:00",
     "2027-11-07 01:30:00", "2027-11-07 02:30:00", "2027-11-07 01:00:00", "2027-11-07 02:00:00",
     "11/7/2027 1:00am - 2:00am"},
    {"Europe/London", tokyo, "2027-11-07T08:00:00Z", "2027-11-07 17:00:00", "2027-11-07 18:00:00",
     "2027-11-07 02:00:00", "2027-11-07 03:00:00", "2027-11-07 00:30:00", "2027-11-07 02:00:00",
     "11/7/2027 2:30pm - 5:00pm"},
    {"Europe/London", utc, "2027-01-05T17:00:00Z", "2027-01-05 17:00:00", "2027-01-05 18:00:00",
     "2027-01-05 11:00:00", "2027-01-05 12:00:00", "2027-01-05 09:00:00", "2027-01-05 10:00:00",
     "1/5/2027 3:00pm - 4:00pm"},
    {"Europe/London", london, "2027-03-28T06:20:00Z", "2027-03-28 07:20:00", "2027-03-28 08:20:00",
     "2027-03-28 01:20:00", "2027-03-28 02:20:00", "2027-03-28 01:30:00", "2027-03-28 02:30:00",
     "3/28/2027 7:30am - 8:30am"},
    {"Australia/Lord_Howe", india, "2027-01-05T06:31:00Z", "2027-01-05 12:01:00", "2027-01-05 13:01:00",
     "2027-01-05 00:31:00", "2027-01-05 01:31:00", "2027-01-05 00:00:00", "2027-01-05 01:00:00",
     "1/5/2027 11:30am - 12:30pm"},
    {"America/Chicago", nepal, "2027-03-14T06:16:00Z", "2027-03-14 12:01:00", "2027-03-14 13:01:00",
     "2027-03-14 00:16:00", "2027-03-14 01:16:00", "2027-03-14 01:30:00", "2027-03-14 03:30:00",
     "3/14/2027 1:15pm - 2:15pm"},
};

double at(const QString& time)
{
    return toSeconds(parseDate(time).d);
}

/// "1:30 AM" of "2027-03-28 01:30:00".
QString timeOf(const QString& time)
{
    return pdate("g:i A", at(time));
}

/// Whether a row reads `text`, which the table keeps on one line after its date.
bool lists(Journey& journey, const QString& text)
{
    return journey.texts().contains(
        QString(text).replace(" - ", QString(QChar(0xa0)) + u'-' + QChar(0x2060) + QChar(0xa0)));
}

/// Sets the clocks of the client and of the service to a moment, which a local text would name ambiguously in
/// an hour that the device's clock shows twice.
void setMoment(Backend& backend, const QString& moment)
{
    const DeviceZone inUtc("UTC");
    backend.setTime(QDateTime::fromString(moment, Qt::ISODate).toString("yyyy-MM-dd HH:mm:ss"));
}

void check(const Case& c)
{
    RecordJourney journey;
    qvservice::Service& service = journey.backend.service;
    setMoment(journey.backend, c.moment);
    const DeviceZone zoned(c.device);
    if (*c.tz)
        service.patchProfile(qvservice::managerEmail, QString(R"({"tz": %1})").arg(c.tz).toStdString());
    service.insert("events", {{"subject", "Stored visit"},
                              {"start", c.stored},
                              {"end", c.storedEnd},
                              {"all_day", "No"},
                              {"users_id", std::to_string(qvservice::managerId)}});
    journey.signIn();

    journey.tap("Calendar tab");
    EXPECT_TRUE(lists(journey, c.listed)) << journey.texts().join(" | ");
    journey.tap("Stored visit");
    ASSERT_TRUE(journey.onRecordScreen());
    const QString opened = QString(c.listed).section(' ', 0, 1).replace("am", " AM").replace("pm", " PM");
    EXPECT_EQ(journey.item("start")->dbvalue().text(), pdate(dbDateTime, strtotime(opened, serverNow())));
    journey.back();

    journey.open("events");
    for (const auto& [field, time] : {std::pair{"start", c.start}, {"end", c.end}}) {
        EXPECT_EQ(journey.item(field)->dbvalue().text(), time);
        EXPECT_TRUE(journey.item(field)->value().endsWith(timeOf(time))) << journey.item(field)->value();
    }
    journey.edit("Subject", "New visit");
    journey.tap("No Event Purpose");
    journey.type("Check the clocks");
    journey.tap("Save");
    service.clearRequests();
    journey.tap("Save");
    ASSERT_FALSE(journey.onRecordScreen()) << journey.texts().join(" | ");
    journey.settle();

    const auto events = service.rows("events", {{"subject", "New visit"}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("start"), c.serverStart);
    EXPECT_EQ(events[0].at("end"), c.serverEnd);
    const Rows commits = journey.backend.requests("commit");
    ASSERT_EQ(commits.size(), 1u);
    const Value& inserts = commits[0]["data"]["events"];
    ASSERT_EQ(inserts.keys().size(), 1);
    const Value& sent = inserts[inserts.keys()[0]]["updated"];
    EXPECT_EQ(sent["added_date"], QString::fromStdString(service.date()));
    EXPECT_EQ(sent["last_modified_on"], QString::fromStdString(service.date()));
}

} // namespace

TEST(Clocks, EveryDeviceZoneAndProfileShowsTheUsersTimesAndStampsTheServersClock)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.tz + " " + c.moment);
        check(c);
    }
}

} // namespace qv
