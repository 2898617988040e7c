/*
 * Signs in to a service over HTTP and checks its replies to wrong keys, passwords and tokens,
 * across a restart, and with messages waiting. The tests change the service's state directly
 * between requests, so an expectation depends on the steps above it.
 */
#include "WireClient.h"

#include <QTemporaryDir>

namespace qvservice {
namespace {

using testing::HasSubstr;

// On success this is "000"; on failure it is the message itself.
std::string errorOf(const Json& reply)
{
    return textOf(member(reply, "errorno"));
}

TEST(ServiceSignIn, ChecksKeyPasswordLockAndToken)
{
    Service service({.sample = Sample::Bare});
    WireClient client(service);
    EXPECT_THAT(errorOf(client.post("getObjects", {{"key", "other"}})), HasSubstr("key"));
    EXPECT_THAT(errorOf(client.post("getObjects", {{"offline_installs_id", 99}})), HasSubstr("installation"));
    // The empty token is sent as it stands, because post adds the client's own only where the
    // field is missing.
    EXPECT_EQ(errorOf(client.post("getObjects", {{"token", ""}})), "Token is invalid");
    EXPECT_EQ(errorOf(client.post("appLog", {{"token", ""}})), "000");

    service.expireTokens();
    EXPECT_EQ(errorOf(client.post("getObjects")), "Token has expired");
    service.setPassword(managerEmail, "changed");
    // A failed sign-in leaves the old token in the client, so the next one must succeed before
    // call can.
    EXPECT_THAT(errorOf(client.signIn()), HasSubstr("incorrect login"));
    client.signIn("changed");
    client.call("getObjects");

    service.invalidateTokens();
    EXPECT_EQ(errorOf(client.post("getObjects")), "Token is invalid");
    service.setLocked(managerEmail);
    EXPECT_THAT(errorOf(client.signIn("changed")), HasSubstr("locked"));
}

TEST(ServiceSignIn, TokensOutliveARestartOfTheService)
{
    const QTemporaryDir folder;
    const Options options{.sample = Sample::Bare, .stateFile = folder.filePath("state").toStdString()};
    auto service = std::make_unique<Service>(options);
    WireClient client(*service);
    WireClient expired(*service, "tablet");
    // Both tokens expire, but only one client signs in again, so the restart meets one good and
    // one expired token.
    service->expireTokens();
    client.signIn();

    // The new service is built before the old one is destroyed, so the state must already be in
    // the file by then.
    service = std::make_unique<Service>(options);
    client.reconnect(*service);
    expired.reconnect(*service);
    client.call("getObjects");
    EXPECT_EQ(errorOf(expired.post("getObjects")), "Token has expired");
    service->invalidateTokens();
    EXPECT_EQ(errorOf(client.post("getObjects")), "Token is invalid");
}

TEST(ServiceSignIn, MessagesComeUntilReadAndAResetComesOnce)
{
    Service service({.sample = Sample::Bare});
    WireClient client(service);
    const Id first = service.queueMessage(managerEmail, "First");
    service.queueMessage(managerEmail, "Second");
    service.forceReset(managerEmail);
    service.patchProfile(managerEmail, R"({"registry": {"acttl": null}})");

    Json data = client.signIn()["data"];
    EXPECT_EQ(data["msg"].size(), 2);
    EXPECT_EQ(data["profile"]["force_reset"], "1");
    EXPECT_FALSE(data["profile"]["registry"].contains("acttl"));
    EXPECT_TRUE(data["profile"]["registry"].contains("mileageRate"));

    // Signing in does not mark messages as read: only the first is marked here, so the second
    // comes again.
    client.call("setMessageRead", {{"id", first}});
    data = client.signIn()["data"];
    ASSERT_EQ(data["msg"].size(), 1);
    EXPECT_EQ(data["msg"][0]["message"], "Second");
    EXPECT_EQ(data["profile"]["force_reset"], "0");
}

} // namespace
} // namespace qvservice
