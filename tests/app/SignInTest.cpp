/*
 * Checks which sign-ins are accepted, online, offline and by pin, and what each leaves on the
 * device. Most tests sign in once to create the user's database, change the password, the lock or
 * the connection, and try again through refusal or signIn. Failed tries and locks are kept in
 * failed_logins, which is read with queryCore and so can be checked while nobody is signed in.
 */
#include "app/AppTest.h"
#include "support/Json.h"

namespace qv {
namespace {

struct SignInTest : AppTest {
    Value failures()
    {
        return Value::list(client.queryCore("SELECT failed_attempts, is_locked FROM failed_logins"));
    }
    // Builds the single row that the other overload should read. The address is not part of it, so
    // it suits tests in which one address has failed.
    static Value failures(int attempts, int locked)
    {
        return Value::list({Value::record({{"failed_attempts", attempts}, {"is_locked", locked}})});
    }
};

TEST(Pin, IsFourToSixDigitsAndStoredSalted)
{
    for (const char* good : {"0000", "012345"})
        EXPECT_TRUE(validatePin(good)) << good;
    // The last two guard against loose checks: a pattern that tolerates a final line break would
    // accept the one, and a test for any Unicode digit the other.
    for (const char* bad : {"", "123", "1234567", "12.34", "1234\n", "١٢٣٤"})
        EXPECT_FALSE(validatePin(bad)) << bad;

    const QString digest = pinDigest("01234");
    // The salt makes two digests of one pin differ, so digests cannot be compared with each other;
    // pinMatches has to be used.
    EXPECT_NE(digest, pinDigest("01234"));
    EXPECT_TRUE(pinMatches("01234", digest));
    // Pins are text, not numbers: 01234 and 1234 are different pins.
    EXPECT_FALSE(pinMatches("1234", digest));
    // An empty stored digest must not be opened by an empty pin.
    EXPECT_FALSE(pinMatches("", ""));
}

TEST_F(SignInTest, TheFirstOneSetsUpTheDatabaseAndSyncsBehindAProgressBar)
{
    // The address is given in capitals, yet owner_info must hold it in its usual spelling.
    app().loginAction(email.toUpper(), password);
    client.signIn(qvservice::liaisonEmail); // A second tap changes nothing.

    EXPECT_EQ(backend.requests("authenticate").size(), 1U);
    EXPECT_EQ(client.scalar("SELECT email FROM owner_info"), email);
    EXPECT_TRUE(client.storage().exists("QuorVaneOffline-danawhitfieldlarkfieldexample.sqlite"));
    EXPECT_TRUE(client.window.showsDashboard);
    ASSERT_EQ(popups.loadingScreens.size(), 2);
    EXPECT_EQ(popups.loadingScreens[0]->texts, QStringList{"Signing in..."});
    EXPECT_TRUE(popups.loadingScreens[1]->hasBar);
    EXPECT_FALSE(popups.isLoading());
    EXPECT_GT(client.scalar("SELECT COUNT(*) FROM contacts").integer(), 0);
}

TEST_F(SignInTest, RefusalsThatAreNotCountedOnTheDevice)
{
    EXPECT_EQ(refusal(email, ""), "Please enter a valid e-mail address and password/pin-code.");
    EXPECT_EQ(refusal(email, "wrong"), "You have entered an incorrect login or password.");
    client.goOffline();
    EXPECT_THAT(refusal(email, password), Says("unable to connect to the application"));
    // None of the three refusals leaves a row or a database: not the empty password, not the one
    // the server rejects, nor the offline try on a device without a database.
    EXPECT_EQ(failures(), Value::list());
    EXPECT_FALSE(hasDatabase());
}

TEST_F(SignInTest, FallsBackToOfflineWhenTheCallFailsAndGoesOnlineAtTheNextProbe)
{
    client.signIn();
    client.signOut();
    // The call itself breaks here, where failWith would give a refusal with a message. A broken
    // call leads to an offline session without an alert, provided the user's database is already
    // there.
    service.fail("authenticate", qvservice::always);
    client.signIn();
    EXPECT_EQ(level(), AuthLevel::Offline);
    EXPECT_EQ(client.core().identity.profile.fullName(), "Dana Whitfield");

    client.goOnline();
    EXPECT_EQ(level(), AuthLevel::Offline);
    service.clearFaults();
    client.goOnline();
    EXPECT_EQ(level(), AuthLevel::Online);
    EXPECT_EQ(popups.alerts, QStringList());
}

TEST_F(SignInTest, OfflineWorkNeedsACompletedFirstSync)
{
    // The held download leaves the first sync unfinished when the client restarts without a
    // connection, and then even the right password does not open the database.
    service.stall("getUserData");
    client.signIn();
    client.setConnected(false);
    client.restart();
    EXPECT_THAT(refusal(email, password), Says("AP4192"));
    EXPECT_EQ(popups.titles.last(), "Error");
}

// The earlier client's request, still held, must not pass for one of the new client's, which are under way.
TEST_F(SignInTest, ARequestThatAnEarlierClientLeftHeldIsNoneOfTheNextOnes)
{
    service.stall("getUserData");
    client.signIn();
    client.restart();
    ASSERT_EQ(service.stalled(), 1);
    // One request is held from before and one is now under way. If the first were set against the
    // second, nothing would seem to be left to wait for.
    client.core().qvapi.run("getObjects", Value::record());
    EXPECT_FALSE(backend.isIdle());
    client.settle();
    EXPECT_TRUE(backend.isIdle());
}

// A request that the client has given up on while the service holds it must not pass for the next one either.
TEST_F(SignInTest, ARequestGivenUpOnWhileHeldIsNoneOfTheNextOnes)
{
    client.signIn();
    service.stall("getObjects");
    const Answer<> first;
    client.core().qvapi.run("getObjects", Value::record(), first.callback());
    // After 95 s the client has given the call up with an error, though the service still holds
    // it.
    backend.advance(std::chrono::seconds(95));
    ASSERT_TRUE(first.arrived() && first.wait().error);
    const Answer<> second;
    client.core().qvapi.run("getObjects", Value::record(), second.callback());
    client.settle();
    EXPECT_TRUE(second.arrived());
    EXPECT_TRUE(backend.isIdle());
}

TEST_F(SignInTest, OfflineWarnsOfUncommittedChanges)
{
    syncThenGoOffline();
    client.signIn();
    EXPECT_EQ(popups.alerts, QStringList());
    renameAContact("Quill");
    // After a restart nothing is left in memory, so the warning must come from what the database
    // has stored.
    client.restart();
    client.signIn();
    EXPECT_THAT(popups.openAlert(), Says("You have uncommitted changes on this device."));
}

TEST_F(SignInTest, TheServersLockRemovesTheDatabaseAndOnlyTheServerLiftsIt)
{
    client.signIn();
    client.signOut();
    service.setLocked(qvservice::managerEmail);
    EXPECT_THAT(refusal(email, password), Says("This account has been locked."));
    // The row records the server's lock with no failed attempt. A later sign-in that the server
    // accepts removes it.
    EXPECT_EQ(failures(), failures(0, 1));
    EXPECT_FALSE(hasDatabase());

    service.setLocked(qvservice::managerEmail, false);
    client.signIn();
    EXPECT_EQ(failures(), Value::list());
}

TEST_F(SignInTest, OfflineALockedAddressIsRefusedEvenWithItsPassword)
{
    syncThenGoOffline();
    client.queryCore(
        {"INSERT INTO failed_logins (email, failed_attempts, is_locked) VALUES (?, 0, 1)", {email}});
    EXPECT_THAT(refusal(email, password), Says("This email address has been locked out."));
    // The refused try is counted as well, which takes the attempts from 0 to 1, although the
    // password was right.
    EXPECT_EQ(failures(), failures(1, 1));
}

TEST_F(SignInTest, TheRightPinAfterFourWrongOnesSignsInAndLeavesTheCount)
{
    // Set before the first sign-in, so that the pin is stored while that is under way.
    client.window.newPin = "0123";
    syncThenGoOffline();
    for (int attempt = 0; attempt < 4; ++attempt)
        EXPECT_EQ(refusal(email, "123", app().latestPin()), "Invalid pin entered.");
    client.trySignIn(email, "0123", app().latestPin());
    EXPECT_EQ(level(), AuthLevel::Offline);
    // The successful sign-in adds nothing to the four failures and does not clear them.
    EXPECT_EQ(failures(), failures(4, 0));
}

TEST_F(SignInTest, APinFollowsAChangedPasswordOnceThatHasBeenTyped)
{
    client.window.newPin = "4321";
    client.signIn();
    client.signOut();
    service.setPassword(qvservice::managerEmail, "changed");

    EXPECT_THAT(refusal(email, "4321", app().latestPin()),
                testing::AllOf(Says("your password has changed"), Says("immediately at 555-0100")));
    // The pin is no longer offered, because the new password has to be typed first; the address
    // stays filled in.
    EXPECT_FALSE(client.window.loginForm->allowPin);
    EXPECT_EQ(client.window.loginForm->email, email);

    client.signIn(email, "changed");
    client.signOut();
    // The unchanged pin now signs in online, so it stands for the new password.
    client.trySignIn(email, "4321", app().latestPin());
    EXPECT_EQ(level(), AuthLevel::Online);
}

TEST_F(SignInTest, APinThatCannotBeSavedIsReported)
{
    client.signIn();
    // No pin has been entered, which is reported as false and not as an error.
    EXPECT_EQ(await([&](auto done) { app().openSetupPin(done); }).data, false);
    client.window.newPin = "4321";
    client.queryCore("DROP TABLE pns");
    EXPECT_TRUE(await([&](auto done) { app().openSetupPin(done); }).error);
    EXPECT_THAT(popups.notices.last(), Says("while saving your pin-code"));
}

TEST_F(SignInTest, AProfileZoneThatCannotBeReadIsTheServersAndIsLogged)
{
    service.patchProfile(email.toStdString(), R"({"tz": {"offset": "5.5.5", "dst": "0"}})");
    client.signIn();
    EXPECT_EQ(client.core().identity.profile.timeZone(), TimeZone());
    // The entry may have been sent already or may still wait in the table, so both places are
    // searched. Encoding as JSON puts a backslash before each quote, hence the backslashes in the
    // expected text.
    const QString logged = json_encode(Value::list(backend.requests("appLog")))
                           + json_encode(Value::list(client.queryCore("SELECT entry FROM appLog")));
    EXPECT_TRUE(logged.contains(R"(time zone offset cannot be read (offset \"5.5.5\")")) << logged;
}

} // namespace
} // namespace qv
