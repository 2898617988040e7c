/*
 * Covers the path of a call to the service: the envelope put around the request, the judgement of
 * the reply, and what either does to the session. Replies are first parsed directly, without a
 * service; the other tests sign in to a fake service that is told to fail, stall or answer oddly.
 * A refusal by the service must stay distinct from a connection failure, since both arrive as an
 * error in the response. Token errors can renew or end the session, depending on their text and on
 * whether one exists.
 */
#include "kit/InstallationTest.h"
#include "support/Texts.h"

using namespace std::chrono_literals;

namespace qv {
namespace {

struct QVAPITest : InstallationTest {
    // Passes a token, key and version of its own, to show which of them the envelope replaces. The
    // answer may still be open on return, for instance when the service is stalled.
    Answer<> send(const char* endpoint = "getObjects")
    {
        const Answer<> answer;
        api().run(endpoint, json(R"({"token": "mine", "key": "mine", "version": "0.9", "extra": 1})"),
                  answer.callback());
        client.settle();
        return answer;
    }

    void replyWith(const char* call, const std::string& body)
    {
        // The body is captured by value because the rewrite runs later, when the call is answered.
        service.rewrite(call, [body](const std::string&) { return body; });
    }

    QVAPI& api() { return client.core().qvapi; }
};

TEST(QVAPIReplies, AreJudgedByTheirErrorNumber)
{
    // The error number doubles as the message. If it is absent or not a plain value, the message
    // is empty but the reply still counts as an error. A reply cut off midway fails even though it
    // starts with "000".
    const std::pair<const char*, const char*> failures[] = {
        {"", "Unable to parse response"},
        {"<html>Bad gateway</html>", "Unable to parse response"},
        {R"({"errorno": "000", "data": [1, )", "Unable to parse response"},
        {R"(["000"])", "Invalid response."},
        {R"({"data": 1})", ""},
        {R"({"errorno": {}})", ""},
        {R"({"errorno": 17})", "17"},
        {R"({"errorno": "No such object"})", "No such object"},
    };
    for (const auto& [body, message] : failures) {
        const Response reply = QVAPI::parseEvent(body);
        EXPECT_TRUE(reply.error && reply.msg == message && !isConnectionFailure(reply)) << body;
    }
    // Success may come as the text "000" or as the number 0.
    for (const char* body : {R"({"errorno": "000", "data": [1]})", R"({"errorno": 0, "data": [1]})"})
        EXPECT_EQ(QVAPI::parseEvent(body).data, json("[1]"));
}

TEST_F(QVAPITest, WrapsEveryCallInTheEnvelope)
{
    client.signIn();
    const Value signIn = backend.requests("authenticate").front();
    EXPECT_EQ(signIn["password"].text(), md5(password));
    EXPECT_EQ(signIn["version"].text(), applicationVersion());
    EXPECT_EQ(signIn["deviceId"], 0);
    // No session exists yet at sign-in, so the request must go out without a token.
    EXPECT_FALSE(signIn.has("token"));
    EXPECT_THAT(signIn["browser"].text(), Says("Linux SERVER: _mf=null&_model=null&appdpi=240&"));

    EXPECT_TRUE(succeeded(send().wait()));
    // The session's token and the key replace the caller's "mine", whereas the caller's version
    // and extra field pass through unchanged.
    EXPECT_EQ(backend.requests("getObjects").back(),
              Value::record(
                  {{"token", api().token}, {"key", qvservice::sampleKey}, {"version", "0.9"}, {"extra", 1}}));
}

TEST_F(QVAPITest, ReportsWhatGoesWrongOnTheWayAsAConnectionFailure)
{
    client.signIn();
    qvservice::Service elsewhere({.sample = qvservice::Sample::Bare});
    service.fail("getObjects", qvservice::always);
    EXPECT_TRUE(isConnectionFailure(send().wait()));
    service.clearFaults();

    service.flood("getObjects");
    EXPECT_TRUE(isConnectionFailure(send().wait()));

    service.redirect("getObjects", elsewhere.url() + "getObjects");
    EXPECT_TRUE(isConnectionFailure(send().wait()));
    // The redirect must not be followed, so the second service sees no request and receives no
    // token.
    EXPECT_TRUE(elsewhere.requests().empty());

    service.stall("getObjects");
    const Answer<> silent = send();
    // Still waiting after 80 seconds and failed after 90, so the time limit lies between the two.
    backend.advance(80s);
    EXPECT_FALSE(silent.arrived());
    backend.advance(10s);
    EXPECT_TRUE(isConnectionFailure(silent.wait()));
    EXPECT_TRUE(client.app().signedIn());
}

// Only what is not the service's envelope counts as not having reached the service.
TEST_F(QVAPITest, ReadsTheEnvelopeWhateverTheStatus)
{
    client.signIn();
    // What the tests see of the traffic is what reaches the device.
    QByteArrayList replies;
    client.watchReplies = [&](const HttpRequest&, const QByteArray& reply, bool) { replies << reply; };
    for (const int status : {400, 401, 403, 404, 500, 502, 503}) {
        service.failWithStatus("getObjects", status, "No such object");
        const Response refused = send().wait();
        EXPECT_TRUE(refused.error && refused.msg == "No such object" && !isConnectionFailure(refused))
            << status;

        // The last body is valid JSON but has no error number. With an error status that counts as
        // a connection failure, whereas parseEvent alone would report a plain error.
        for (const char* body : {"<html>Bad gateway</html>", "", R"({"data": []})"}) {
            service.sendStatus("getObjects", status, body);
            replies.clear();
            EXPECT_TRUE(isConnectionFailure(send().wait())) << status << body;
            // Exactly one reply also shows that the call was not sent a second time.
            EXPECT_EQ(replies, QByteArrayList{body}) << status;
        }
    }
    service.fail("getObjects");
    replies.clear();
    EXPECT_TRUE(isConnectionFailure(send().wait()));
    // With no reply received, the watcher has nothing to report.
    EXPECT_EQ(replies, QByteArrayList());
    // The envelope outweighs the status: a 500 whose error number is "000" is a success.
    service.sendStatus("getObjects", 500, R"({"errorno": "000", "data": [1]})");
    EXPECT_EQ(send().wait().data, json("[1]"));
    EXPECT_TRUE(client.app().signedIn());

    // Status 401 already appeared in the loop without ending the session, so it is the text about
    // the token that signs the user out here.
    service.failWithStatus("getObjects", 401, "Token is invalid");
    EXPECT_EQ(send().wait().msg, "Token is invalid");
    EXPECT_FALSE(client.app().signedIn());
    EXPECT_EQ(popups.openAlert(), "Invalid token. Please sign in again.");
}

TEST_F(QVAPITest, RefusesASignInReplyWithoutTokenUserOrInstallation)
{
    // In turn: data that is no record, a profile that is a list, a token that is a record, an
    // installation id that is absent, and one that is a list.
    for (const char* data :
         {"7", R"({"token": "t", "profile": []})",
          R"({"token": {}, "profile": {"id": 1, "offline_installs_id": 1}})",
          R"({"token": "t", "profile": {"id": 1}})",
          R"({"token": "t", "profile": {"id": 1, "offline_installs_id": [1, "a", null]}})"}) {
        replyWith("authenticate", std::string(R"({"errorno": "000", "data": )") + data + "}");
        client.trySignIn(email, password);
        EXPECT_EQ(popups.openAlert(), "Invalid response.") << data;
        EXPECT_EQ(api().authLevel, AuthLevel::SignedOut);
        // Closes the alert, so that the next round opens its own.
        popups.answer();
    }
}

TEST_F(QVAPITest, ShowsTheServersMessagesOneByOneBeforeTheSignInGoesOn)
{
    const auto first = service.queueMessage(qvservice::managerEmail, "First");
    service.queueMessage(qvservice::managerEmail, "Second");
    client.trySignIn(email, password);
    EXPECT_EQ(popups.alerts, QStringList{"First"});

    // Answering the first message reports it as read and brings up the second. Sign-in completes
    // after the last one is answered.
    popups.answer();
    client.settle();
    EXPECT_EQ(popups.openAlert(), "Second");
    ASSERT_EQ(backend.requests("setMessageRead").size(), 1U);
    EXPECT_EQ(backend.requests("setMessageRead")[0]["id"].integer(), first);
    EXPECT_FALSE(client.app().signedIn());

    popups.answer();
    client.settle();
    EXPECT_EQ(backend.requests("setMessageRead").size(), 2U);
    EXPECT_TRUE(client.app().signedIn());
}

TEST_F(QVAPITest, RenewsAnExpiredTokenAtMostThreeTimes)
{
    client.signIn();
    service.failWith("getObjects", "Token has expired", {.times = 3});
    EXPECT_TRUE(succeeded(send().wait()));
    // One sign-in at the start plus a renewal for each of the three failures; the fourth attempt
    // succeeds.
    EXPECT_EQ(backend.requests("authenticate").size(), 1U + 3);

    service.failWith("getObjects", "Token has expired", qvservice::always);
    EXPECT_EQ(send().wait().msg, "Token has expired");
    // The limit counts per call: the second call gets three renewals of its own before its error
    // is passed on, which makes seven sign-ins.
    EXPECT_EQ(backend.requests("authenticate").size(), 1U + 3 + 3);
}

TEST_F(QVAPITest, SignsOutQuietlyWhenTheRenewalIsRefused)
{
    client.signIn();
    service.expireTokens();
    // The expired token forces a renewal, and the changed password makes that fail. The caller
    // gets the refusal's text, and no alert is shown.
    service.setPassword(qvservice::managerEmail, "another");
    EXPECT_THAT(send().wait().msg, Says("incorrect"));
    EXPECT_FALSE(client.app().signedIn());
    EXPECT_EQ(popups.alerts, QStringList());
}

TEST_F(QVAPITest, SaysWhyWhenTheProfileCannotBeRebuilt)
{
    client.signIn();
    client.query("ALTER TABLE recent_items RENAME TO old_items");
    // SQLite cannot write to a view that has no trigger for it, so the renewal gets a good reply
    // but fails while storing the profile. The real table is renamed first to free its name.
    client.query("CREATE VIEW recent_items AS SELECT 1");
    service.expireTokens();
    EXPECT_TRUE(send().wait().error);
    EXPECT_FALSE(client.app().signedIn());
    EXPECT_THAT(popups.openAlert(), Says("PI90372"));
}

TEST_F(QVAPITest, AReplyFromAnEarlierSignInChangesNothing)
{
    client.signIn();
    service.stall("getDeleted");
    const Answer<> stale = send("getDeleted");
    client.signOut();
    // Makes the held call's token invalid before the new sign-in gets its own. When the late
    // refusal arrives, obeying it would end the new session.
    service.invalidateTokens();
    client.signIn();

    service.release();
    client.settle();
    EXPECT_FALSE(stale.arrived());
    EXPECT_TRUE(client.app().signedIn());
}

TEST_F(QVAPITest, ACallWithoutATokenNeitherEndsNorBeginsASession)
{
    client.signIn();
    client.signOut();
    // With a session, the first text would start a renewal and the second would raise an alert.
    // Signed out, both must simply reach the caller.
    for (const char* refusal : {"Token has expired", "Token is invalid"}) {
        service.failWith("getObjects", refusal);
        EXPECT_EQ(send().wait().msg, refusal);
    }
    EXPECT_EQ(api().authLevel, AuthLevel::SignedOut);
    EXPECT_EQ(popups.alerts, QStringList());
}

} // namespace
} // namespace qv
