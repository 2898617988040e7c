/*
 * Drives a session through a simulated clock, network and service, and checks when it warns,
 * syncs, reconnects and signs out. A test signs in, then moves time with backend.advance or makes
 * the service stall or refuse, and reads the outcome from the popups, the access level and the
 * contacts on the server. The order of steps matters: tests that sign in offline first need a
 * finished sync, and a held request must be released before its late effects can be seen.
 */
#include "app/AppTest.h"
#include "app/session/Connectivity.h"
#include "sync/SyncHost.h"

using namespace std::chrono_literals;

namespace qv {
namespace {

using SessionTest = AppTest;

TEST_F(SessionTest, AnIdleUserIsWarnedOnceAndThenSignedOut)
{
    // Each value of acttl goes into the JSON as it stands, so 45 is a number and "100" a string.
    // The number 45 is raised to a limit of 60 s, while null and "soon" give 300 s. The warning is
    // due 60 s before the end, but for the shortest limit after 30 s.
    struct Case {
        const char* acttl;
        Milliseconds warning, timeout;
    };
    for (const Case& limits :
         {Case{"45", 30s, 60s}, {R"("100")", 40s, 100s}, {"null", 240s, 300s}, {R"("soon")", 240s, 300s}}) {
        SCOPED_TRACE(limits.acttl);
        service.patchProfile(qvservice::managerEmail,
                             std::string(R"({"registry": {"acttl": )") + limits.acttl + "}}");
        client.signIn();
        // The alerts of the previous case would otherwise count in this one.
        popups.forget();
        backend.advance(limits.warning);
        EXPECT_EQ(popups.alerts.size(), 0);
        backend.advance(10s);
        EXPECT_EQ(popups.alerts, QStringList{"You are about to be logged out due to inactivity."});

        // Activity restarts the count and allows a second warning. With a limit of 60 s, the user
        // is active at 40 s, is still signed in at 100 s and is signed out by 110 s.
        app().setActivity();
        backend.advance(limits.timeout);
        EXPECT_EQ(popups.alerts.size(), 2);
        EXPECT_TRUE(app().signedIn());
        backend.advance(10s);
        EXPECT_FALSE(app().signedIn());
        EXPECT_EQ(popups.openAlert(), "");
    }
}

TEST_F(SessionTest, SyncsEveryTenMinutesUntilSignOut)
{
    client.signIn();
    renameAContact("Quill");
    backend.advance(590s);
    EXPECT_FALSE(serverHasContact("Quill"));
    backend.advance(10s);
    EXPECT_TRUE(serverHasContact("Quill"));

    client.signOut();
    // Whatever the sign-out itself sent is dropped, so that one full period without requests shows
    // that the timer has stopped.
    service.clearRequests();
    backend.advance(600s);
    EXPECT_TRUE(service.requests().empty());
}

// The sample user may be idle for 1,800 s; the runs of the ten-minute timer go on meanwhile.
TEST_F(SessionTest, OnlyASyncThatTheUserAsksForCountsAsActivity)
{
    client.signIn();
    backend.advance(1200s);
    client.sync();
    // The limit now falls at 1,200 + 1,800 = 3,000 s, and the two checks stand at 2,990 s and
    // 3,010 s. Had the background run at 2,400 s counted, the session would have lasted until
    // 4,200 s.
    backend.advance(1790s);
    EXPECT_TRUE(app().signedIn()) << "the sync at 1,200 s was the user's";
    backend.advance(20s);
    EXPECT_FALSE(app().signedIn()) << "the background runs at 1,800 s and 2,400 s were not";
}

// The device keeps New York's time, an hour ahead of the server's.
TEST_F(SessionTest, AReturningConnectionCommitsUnlessTheLastSyncWasJustNow)
{
    client.signIn();
    renameAContact("Quill");
    client.goOffline();
    client.goOnline();
    EXPECT_FALSE(serverHasContact("Quill"));
    client.goOffline();
    client.goOnline();
    EXPECT_TRUE(serverHasContact("Quill"));
}

TEST_F(SessionTest, AnOfflineSessionGoesOnlineWithoutDisturbingTheUser)
{
    syncThenGoOffline();
    client.signIn();
    renameAContact("Quill");
    // A box that the sign-in did not open must still be there when the session has gone online, so
    // the loading state is checked at the end.
    popups.showLoadingScreen("The user's own box", {});
    client.goOnline();
    EXPECT_EQ(level(), AuthLevel::Online);
    EXPECT_TRUE(serverHasContact("Quill"));
    EXPECT_TRUE(popups.isLoading());
}

TEST_F(SessionTest, GoingOnlineDuringARunDoesNotSignOut)
{
    syncThenGoOffline();
    client.signIn();
    renameAContact("Quill");
    service.stall("authenticate");
    client.goOnline();
    // The run begins after the token has come, and before the sign-in starts its own.
    service.release();
    // Waiting for the level alone stops at the moment the token is accepted. Letting the client
    // settle here would give the sign-in time to start its own run first.
    ASSERT_TRUE(waitUntil([&] { return level() == AuthLevel::Online; }));
    // The held commit keeps the run going, so that it is still under way when the checks below are
    // made.
    service.stall("commit");
    client.core().qvsync.startDataCommit();
    client.settle();

    EXPECT_TRUE(client.core().qvsync.isRunning());
    EXPECT_TRUE(app().signedIn() && !app().isSigningIn());
    EXPECT_EQ(popups.alerts, QStringList());
}

TEST_F(SessionTest, ARefusedReturnSignsOutOnlyForChangedCredentials)
{
    syncThenGoOffline();
    client.signIn();
    // The fault is spent on one request, so the second return below gets as far as the password.
    service.failWith("authenticate", "Down for maintenance");
    client.goOnline();
    EXPECT_EQ(popups.openAlert(), "Down for maintenance");
    EXPECT_EQ(level(), AuthLevel::Offline);

    client.goOffline();
    service.setPassword(qvservice::managerEmail, "changed");
    client.goOnline();
    EXPECT_THAT(popups.openAlert(), Says("email address or password has changed"));
    EXPECT_FALSE(app().signedIn());
}

// The monitor reports only changes; a refusal must not leave the session offline under a working connection.
TEST_F(SessionTest, ARefusedReturnIsAskedAgainLessAndLessOftenUntilItIsAccepted)
{
    syncThenGoOffline();
    client.signIn();
    renameAContact("Quill");
    service.failWith("authenticate", "Down for maintenance", qvservice::always);
    client.goOnline();
    EXPECT_EQ(popups.openAlert(), "Down for maintenance");
    popups.answer();

    QList<int> pauses;
    // The variable waited counts the simulated seconds since the last request. A request after the
    // third step appends 30 and resets it to 0, which the loop raises to 10 for the next step. The
    // bound of 400 ends the loop when no request comes.
    for (int waited = 10; pauses.size() < 6 && waited <= 400; waited += 10) {
        const size_t asked = backend.requests("authenticate").size();
        backend.advance(10s);
        if (backend.requests("authenticate").size() != asked) {
            pauses.append(waited);
            waited = 0;
        }
    }
    // The pause doubles from 30 s to 240 s; the next would be 480 s and is cut to 300 s.
    EXPECT_EQ(pauses, (QList<int>{30, 60, 120, 240, 300, 300}));
    EXPECT_EQ(popups.alerts, QStringList{"Down for maintenance"});
    EXPECT_EQ(level(), AuthLevel::Offline);

    service.clearFaults();
    backend.advance(Connectivity::longestPause);
    EXPECT_EQ(level(), AuthLevel::Online);
    EXPECT_TRUE(serverHasContact("Quill"));
    EXPECT_EQ(popups.alerts, QStringList{"Down for maintenance"});
}

TEST_F(SessionTest, ARefusedReturnIsNotAskedAgainAfterSignOut)
{
    syncThenGoOffline();
    client.signIn();
    service.failWith("authenticate", "Down for maintenance", qvservice::always);
    client.goOnline();
    popups.answer();
    client.signOut();
    service.clearRequests();
    // This is three times the longest pause seen between requests, so a retry that outlived the
    // sign-out would show.
    backend.advance(900s);
    EXPECT_TRUE(backend.requests("authenticate").empty());
}

TEST_F(SessionTest, ALateAnswerDoesNotSignTheUserInAgain)
{
    syncThenGoOffline();
    client.signIn();
    service.stallReply("authenticate");
    client.goOnline();
    client.signOut();
    service.release();
    client.settle();
    EXPECT_EQ(level(), AuthLevel::SignedOut);
    EXPECT_FALSE(app().signedIn() || app().isSigningIn());
}

TEST_F(SessionTest, SignOutDoesNotWaitForASilentServerAndLosesNoEdit)
{
    client.signIn();
    renameAContact("First");
    service.stall("commit");
    client.sync();
    renameAContact("Second");

    int signOuts = 0;
    app().signOut([&] { ++signOuts; });
    // This call comes while the first sign-out is under way, and just one of the two callbacks may
    // run. The commit is still held, so a finished sign-out shows that it did not wait for the
    // server.
    app().signOut([&] { ++signOuts; });
    client.settle();
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(popups.loadingScreens.last()->texts, QStringList{"Stopping sync..."});
    EXPECT_FALSE(popups.isLoading());

    service.release();
    client.signIn();
    EXPECT_TRUE(serverHasContact("Second"));
}

TEST_F(SessionTest, SignOutStoresTheLastEditAndLeavesNothingOfTheUser)
{
    client.signIn();
    popups.forget();
    Core& core = client.core();
    app().session().eventViewType = "week";
    ASSERT_FALSE(core.dm.listViewData("contacts").isEmpty());
    // The sign-out follows at once, so the edit has to reach the database before the connection is
    // closed.
    startRenamingAContact("Quill");
    client.signOut();

    EXPECT_TRUE(popups.loadingScreens.isEmpty());
    EXPECT_EQ(core.qvapi.token, "");
    EXPECT_EQ(core.identity.profile.record(), Value::record());
    EXPECT_EQ(app().session().eventViewType, "");
    EXPECT_TRUE(core.dm.listViewData("contacts").isEmpty());
    EXPECT_FALSE(core.db.hasConnection(core.identity.udb));

    client.signIn();
    EXPECT_TRUE(serverHasContact("Quill"));
}

TEST_F(SessionTest, TheWatchdogStandsInForTheLatestCallbackWhileSignedIn)
{
    client.signIn();
    QStringList fired;
    SyncHost& host = app().syncHost();
    host.setCallbackTimeoutCheck([&] { fired << "replaced"; }, "first");
    host.setCallbackTimeoutCheck([&] { fired << "overdue"; }, "second");
    backend.advance(95s);
    ASSERT_EQ(backend.requests("appLog").size(), 2U);

    // The third callback is pending when the user signs out. Signing in again and waiting another
    // 95 s shows that it was dropped, not merely put off.
    host.setCallbackTimeoutCheck([&] { fired << "cancelled"; }, "third");
    client.signOut();
    client.signIn();
    backend.advance(95s);
    EXPECT_EQ(fired, QStringList{"overdue"});
}

} // namespace
} // namespace qv
