/*
 * Plants faults in a running service and watches what they do to commits sent through the
 * application's own HTTP client. A commit returns an answer still to come, so a test can have
 * several under way and wait for them in turn. The number of contacts on the service tells whether
 * a request was acted on, whatever the client was told. Faults for the same call are used up in
 * the order they were planted.
 */
#include "WireClient.h"
#include "kit/ManualClock.h"
#include "kit/Wait.h"
#include "platform/HttpClient.h"

namespace qvservice {
namespace {

/// Faults are judged by what the client's own transport makes of them.
class ServiceFaults : public testing::Test {
protected:
    /// Starts a commit of one more new contact.
    qv::Answer<QByteArray> commit()
    {
        const Json item{{"original", ""}, {"updated", {{"last_name", "Ames"}}}};
        // The number goes up with each call, so a commit is not taken for a repetition of an
        // earlier one and adds a contact if it is acted on.
        const Json fields{{"key", sampleKey},
                          {"token", _token},
                          {"data", {{"contacts", {{std::to_string(++_localId), item}}}}}};
        qv::Answer<QByteArray> answer;
        _http.send({qv::HttpRequest::Method::Post, QUrl(QString::fromStdString(service->url() + "commit")),
                    "application/x-www-form-urlencoded",
                    QByteArray::fromStdString(Json{{"Request", fields}}.dump())},
                   answer.callback());
        return answer;
    }

    size_t contacts() const { return service->rows("contacts").size(); }

    // Optional, so that a test can end the service while the client lives on. It is declared first
    // because the token below is fetched by signing in to it, and members are initialised in the
    // order of their declaration.
    std::optional<Service> service{Options{.sample = Sample::Bare}};

private:
    std::string _token = textOf(WireClient(*service).signIn()["data"]["token"]);
    int _localId = 0;
    qv::ManualClock _clock;
    qv::NetworkHttpClient _http{_clock};
};

TEST_F(ServiceFaults, StrikeTheChosenRequestsBeforeOrAfterTheyAct)
{
    // One commit passes, the next two fail and the fourth passes again, which leaves two contacts.
    service->fail("commit", {.times = 2, .after = 1});
    for (const bool fails : {false, true, true, false})
        EXPECT_EQ(commit().wait().error, fails);
    EXPECT_EQ(contacts(), 2);

    // The request is acted on and just its reply is lost: the client sees an error, yet there is a
    // third contact.
    service->loseReply(anyCall);
    EXPECT_TRUE(commit().wait().error);
    EXPECT_EQ(contacts(), 3);

    // Three faults wait for the next three commits. The first is still a successful reply to the
    // transport, with the error in its body; the second is cut to five characters; the third ends
    // in a transport error. Together they add one contact.
    service->failWith("commit", "Busy");
    service->rewrite("commit", [](const std::string& body) { return body.substr(0, 5); });
    service->flood("commit");
    EXPECT_TRUE(commit().wait().data.contains(R"("errorno":"Busy")"));
    EXPECT_EQ(commit().wait().data, R"({"err)");
    EXPECT_TRUE(commit().wait().error);
    EXPECT_EQ(contacts(), 4);

    // The first puts the service's own error body under the status, the second sends the given
    // text as it is. Both bodies must reach the caller along with the code.
    service->failWithStatus("commit", 503, "Busy");
    service->sendStatus("commit", 401, "<html>");
    const auto refused = commit().wait();
    EXPECT_TRUE(refused.error && refused.errorCode == 503 && refused.data.contains(R"("errorno":"Busy")"));
    const auto other = commit().wait();
    EXPECT_TRUE(other.error && other.errorCode == 401 && other.data == "<html>");
    EXPECT_EQ(contacts(), 4);
    // Four, one, three and two commits were sent above, and those that failed count as well.
    EXPECT_EQ(service->requests("commit").size(), 10);
}

TEST_F(ServiceFaults, ALargeReplyArrivesWhole)
{
    // Random text, so a piece that is missing or out of place changes the whole. The comparison
    // sits inside EXPECT_TRUE, which keeps megabytes out of a failure's message.
    std::string large;
    while (large.size() < 5'000'000)
        large += randomToken();
    service->rewrite("commit", [&](const std::string&) { return large; });
    EXPECT_TRUE(commit().wait().data.toStdString() == large);
}

TEST_F(ServiceFaults, HeldRequestsGoOnWhenReleasedAndNeverHoldUpTheEnd)
{
    // The first fault holds a commit before it acts, the second holds one after. That is why there
    // is one contact while both wait, and two after the release.
    service->stall("commit");
    service->stallReply("commit");
    const auto first = commit();
    const auto second = commit();
    ASSERT_TRUE(qv::waitUntil([&] { return service->stalled() == 2; }));
    EXPECT_EQ(contacts(), 1);
    service->release();
    EXPECT_FALSE(first.wait().error || second.wait().error);
    EXPECT_EQ(contacts(), 2);

    service->stall("commit", always);
    const auto abandoned = commit();
    ASSERT_TRUE(qv::waitUntil([&] { return service->stalled() == 1; }));
    // Ending the service must not wait for the request it holds, and the client has to get an
    // error for it instead of waiting forever.
    service.reset();
    EXPECT_TRUE(abandoned.wait().error);
}

} // namespace
} // namespace qvservice
