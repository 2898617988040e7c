/*
 * Drives complete sync runs of a client against a test backend and checks when a run may start,
 * which stages it includes, what the user is told and how it ends. A test arranges for a named
 * call to stall, fail or answer differently, starts a run, lets the client settle and then looks
 * at popups, recorded requests and the local database. Apart from the failed first sync, the tests
 * begin with a client that is signed in and synced. Due times and repeat limits are reached by
 * moving the backend's clock.
 */
#include "sync/SyncFixture.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using Runs = SyncFixture;
using FailedFirstSync = InstallationTest;

TEST_F(Runs, OneGoesAtATimeAndNoneWithoutAConnection)
{
    // Holding this reply keeps the run unfinished while a second start and a commit are tried.
    service.stall("getUserData");
    EXPECT_TRUE(qvsync().start(true));
    client.settle();
    EXPECT_FALSE(qvsync().start());
    // The callback fails the test when called, so a commit asked for during a run must stay
    // unanswered even after that run ends.
    qvsync().startDataCommit([] { ADD_FAILURE() << "answered"; });
    EXPECT_TRUE(popups.isLoading() && !popups.loadingScreens.last()->hasBar);

    // Counted before the release, so that the one extra refresh is that of the finished run.
    const int refreshes = client.window.countRefreshes;
    service.release();
    client.settle();
    EXPECT_FALSE(popups.isLoading() || client.device.isAwake);
    EXPECT_EQ(popups.notices, QStringList{"Sync finished."});
    EXPECT_EQ(client.window.countRefreshes, refreshes + 1);

    client.goOffline();
    EXPECT_FALSE(qvsync().start(true));
    EXPECT_FALSE(popups.isLoading());
}

TEST_F(Runs, TheModelStageIsDueAfterAnHour)
{
    sync();
    // This sync follows the sign-in by seconds, so the model stage is not due yet.
    EXPECT_TRUE(backend.requests("getObjects").empty());
    backend.setTime("2025-06-18 11:01:00");
    client.sync();
    EXPECT_EQ(backend.requests("getObjects").size(), 1u);
}

// The device keeps New York's time; its users may live in the server's zone or further west.
TEST_F(Runs, TheModelStageIsDueAfterAnHourWhereverTheUserLives)
{
    // Each zone gets its own date, the 19th and then the 20th, which keeps the clock moving
    // forward.
    int day = 19;
    for (const char* zone : {R"({"offset": "-6"})", R"({"offset": "-8", "dst": "0"})"}) {
        SCOPED_TRACE(zone);
        client.signOut();
        service.patchProfile(qvservice::managerEmail, std::string(R"({"tz": )") + zone + "}");
        client.signIn();
        const QString date = QString("2025-06-%1 ").arg(day++);
        backend.setTime(date + "08:00:00");
        // The forced sync starts the hour at 08:00, so 08:59 is a minute short of it and 09:01 a
        // minute past.
        client.sync(true);
        service.clearRequests();

        backend.setTime(date + "08:59:00");
        client.sync();
        EXPECT_TRUE(backend.requests("getObjects").empty());
        backend.setTime(date + "09:01:00");
        client.sync();
        EXPECT_EQ(backend.requests("getObjects").size(), 1u);
    }
}

TEST_F(Runs, TheSyncDateIsThatOfTheFirstPage)
{
    // A "more" of 1 makes the client ask for a second page, which arrives unaltered. If the date
    // of that later page were kept, records changed between the two pages could be missed by the
    // next sync.
    alterReply("getUserData", [](Value& page) {
        page.merge(json(R"({"date": "2025-06-18 08:59:59", "more": 1, "completed": ["users"]})"));
    });
    sync();
    EXPECT_EQ(backend.requests("getUserData").size(), 2u);
    EXPECT_EQ(storedDate("last_sync_date"), "2025-06-18 08:59:59");
}

TEST_F(Runs, ANewDayBringsTheUserTimeData)
{
    // The ordinary download leaves out a record with this reach, so its arrival on the next day
    // shows that the extra stage ran.
    const ServerId event =
        service.insert("events", {{"start", "2025-07-01 09:00:00"}}, qvservice::Reach::OnRequest);
    sync();
    EXPECT_EQ(localId("events", event), 0);

    backend.setTime("2025-06-19 10:00:00");
    client.sync();
    EXPECT_NE(localId("events", event), 0);
    EXPECT_EQ(backend.requests("setGotUserTimeData").size(), 1u);
}

TEST_F(Runs, ALostConnectionIsReportedAtMostOnceInFiveMinutes)
{
    client.setConnected(false);
    client.sync();
    EXPECT_EQ(popups.alerts,
              QStringList{"It appears your Internet connection is currently unavailable or unreliable, "
                          "so the sync was not able to finish. Please try again later."});

    insert("contacts", {{"last_name", "Unsent"}});
    // This failure falls within the five minutes and stays silent. After 301 seconds the limit of
    // 300 has passed, and the unsent contact adds the note to the message.
    commit();
    EXPECT_EQ(popups.alerts.size(), 1);
    backend.advance(301s);
    commit();
    EXPECT_THAT(popups.lastAlert(), Says("later. *NOTE: You currently have uncommitted changes."));
}

TEST_F(Runs, ACommitAfterAnOfflineSignInWaitsForAToken)
{
    client.signOut();
    client.goOffline();
    client.signIn();
    // The connection is back, but the sign-in was made without the server, so the contact stays
    // logged until the client goes online properly.
    client.setConnected(true);
    insert("contacts", {{"last_name", "Unsent"}});
    commit();
    EXPECT_TRUE(client.app().signedIn());
    EXPECT_THAT(popups.lastAlert(), Says("You currently have uncommitted changes."));

    client.goOnline();
    EXPECT_EQ(logged(), 0);
}

TEST_F(Runs, AnAbortClosesOnlyItsOwnLoadingScreen)
{
    service.failWith("getUserData", "Broken");
    qvsync().start(true);
    // Opened before the client settles, so the abort finds two screens and must close just the
    // first.
    popups.showLoadingScreen("The user's", {});
    client.settle();

    expectAborted();
    EXPECT_FALSE(popups.loadingScreens.first()->isOpen);
    EXPECT_TRUE(popups.loadingScreens.last()->isOpen);
    EXPECT_THAT(issues(),
                testing::ElementsAre(testing::AllOf(Says("SyncData"), Says("Error details: Broken"))));
}

TEST_F(Runs, AStopIsAnsweredAnywhereAndItsLateReplyHarmsNoNewerRun)
{
    insert("contacts", {{"last_name", "Once"}});
    // A new day makes the user time stage due, so there is such a stage to stop in.
    backend.setTime("2025-06-19 10:00:00");
    const QString date = storedDate("last_sync_date");
    int stops = 0;

    // Before the first stage, in each stage, and after the last. The server has acted on the commit whose
    // reply it holds, so a newer run sends nothing before that reply is in.
    qvsync().start(true, true);
    qvsync().stop([&] { ++stops; });
    service.stallReply("commit");
    // The first pass sends the commit and is stopped with the reply held back. The second would
    // store the contact twice if it sent the change again.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(qvsync().start(true, true));
        client.settle();
        qvsync().stop([&] { ++stops; });
    }
    EXPECT_EQ(backend.requests("commit").size(), 1u);
    service.release();
    for (const char* call : {"models", "getUserData", "getUserTimeData"}) {
        service.stallReply(call);
        ASSERT_TRUE(qvsync().start(true, true));
        client.settle();
        qvsync().stop([&] { ++stops; });
    }
    client.settle();
    // One stop before the first stage, two around the held commit and three in the later stages
    // make six.
    EXPECT_EQ(stops, 6);
    // A stopped run must not move the date, or the next one would skip what was not stored.
    EXPECT_EQ(storedDate("last_sync_date"), date);
    EXPECT_FALSE(popups.isLoading() || client.device.isAwake);
    EXPECT_TRUE(popups.alerts.isEmpty() && popups.notices.isEmpty());

    service.stall("getUserData");
    qvsync().start(true);
    client.settle();
    // Late replies to the stopped runs can come in here along with the one this run waits for.
    service.release();
    client.settle();
    EXPECT_EQ(popups.notices, QStringList{"Sync finished."});
    EXPECT_EQ(service.rows("contacts", {{"last_name", "Once"}}).size(), 1u);
}

TEST_F(Runs, ADeferredCommitWaitsForOverlaysToClose)
{
    insert("contacts", {{"last_name", "Later"}});
    client.window.hasOverlay = true;
    qvsync().setDeferredCommit();
    backend.advance(10s);
    EXPECT_EQ(logged(), 1);
    client.window.hasOverlay = false;
    // Nothing asks for the commit again: the pending one goes out by itself once the overlay is
    // gone.
    backend.advance(3s);
    EXPECT_EQ(logged(), 0);
}

// Uses the bare installation, because the usual fixture completes a first sync in its set-up. A
// call that fails outright and one answered with an error give different codes, but both must
// leave the user signed out.
TEST_F(FailedFirstSync, SignsOutAndDeletesTheDatabase)
{
    service.fail("getUserData");
    client.trySignIn(email, password);
    EXPECT_THAT(popups.lastAlert(), Says("reliable internet connection. Error code 90112."));
    EXPECT_FALSE(client.app().signedIn());
    EXPECT_FALSE(client.core().db.databaseExists(client.core().identity.udb));

    for (const int status : {200, 500}) {
        popups.answer();
        service.failWithStatus("models", status, "Broken");
        client.trySignIn(email, password);
        EXPECT_THAT(popups.lastAlert(), Says("A notification email has been sent. Error code 90111."))
            << status;
    }

    popups.answer();
    // After three failed attempts a normal sign-in must still fill a database from scratch.
    client.signIn();
    EXPECT_EQ(client.scalar("SELECT count(*) FROM contacts"), 14);
}

} // namespace
} // namespace qv
