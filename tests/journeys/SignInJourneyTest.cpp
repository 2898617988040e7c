/*
 * Plays whole sign-in journeys against a running client and a test backend: password and PIN
 * entry, lock-outs, offline use, idle time-out, expired data, lost keys and TLS. The tests act
 * through Journey by filling, tapping and pressing, and judge mainly by the texts on screen; a few
 * also look at the backend's requests, the stored files or the core's state. What the client
 * stored outlives a restart, so a test can sign in once, change the connection, the clock or a
 * file, and see how the next start copes. The helpers expect the right form to be open already.
 */
#include "driver/Journey.h"

#include <QDir>
#include <QProcess>

using namespace std::chrono_literals;

namespace qv {
namespace {

const QString email = qvservice::managerEmail;
const QString password = qvservice::samplePassword;

const QString emailForm = "Please enter your e-mail address and password to log into your account.";
const QString pinForm = "Please enter your pin code to log into your account.";

// The newline after the secret submits the form, so no button is tapped here.
void logIn(Journey& journey, const QString& secret = password)
{
    journey.fill("Email", email);
    journey.fill("Password", secret + '\n');
}

void enterPin(Journey& journey, const QString& pin)
{
    journey.fill("Pin", pin);
    journey.tap("Log In");
}

// Setting a PIN takes two calls, since the form asks for the code again; both entries use the same
// field and button.
void saveNewPin(Journey& journey, const QString& pin)
{
    journey.fill("Pin code", pin);
    journey.tap("Save");
}

// A failed ASSERT leaves only this helper, so the calling test goes on after it.
void signInAndSetPin(Journey& journey, const QString& pin)
{
    logIn(journey);
    journey.tap("Yes");
    saveNewPin(journey, pin);
    saveNewPin(journey, pin);
    ASSERT_TRUE(journey.shows("DASHBOARD"));
}

// EXPECT rather than ASSERT, so that OK is still tapped after a wrong text and the alert does not
// block the steps that follow.
void dismiss(Journey& journey, const QString& alert)
{
    EXPECT_TRUE(journey.showsPart(alert));
    journey.tap("OK");
}

void syncNow(Journey& journey)
{
    journey.tap("Settings tab");
    journey.tap("Sync Now");
}

TEST(SignInJourney, FirstSignInWithAPinThenByThatPinOffline)
{
    Journey journey;
    EXPECT_FALSE(journey.shows("Use different email"));
    EXPECT_FALSE(journey.shows("Accounts tab"));
    journey.screenshot("signin-email");
    logIn(journey);
    EXPECT_TRUE(journey.showsPart("You have not setup a pin code yet."));
    journey.screenshot("signin-pin-offer");
    journey.tap("Yes");

    saveNewPin(journey, "12.4");
    dismiss(journey, "Your pin code must be numbers only");
    journey.screenshot("signin-pin-setup");
    // Without the x and cut at six digits, 0x42781999 becomes 042781, which the confirmation below
    // has to match.
    saveNewPin(journey, "0x42781999"); // Letters and a seventh digit do not get in.
    EXPECT_TRUE(journey.shows("Please re-enter your pin code."));
    // Differs in the last digit only. The first entry outlives the mismatch, so one more 042781
    // completes the set-up.
    saveNewPin(journey, "042780");
    dismiss(journey, "Your pin codes did not match.");
    saveNewPin(journey, "042781");
    EXPECT_TRUE(journey.shows("Sync finished."));
    EXPECT_TRUE(journey.shows("Working Online"));

    // Cut off before the restart, so that the PIN has to open the data kept on the device.
    journey.setConnected(false);
    journey.restart();
    EXPECT_TRUE(journey.shows(pinForm) && journey.shows(email));
    journey.screenshot("signin-pin");
    enterPin(journey, "042781");
    EXPECT_TRUE(journey.shows("Working Offline"));
    journey.tap("Contacts tab");
    EXPECT_TRUE(journey.showsPart("Hartman"));
}

TEST(SignInJourney, FiveWrongPinsWithdrawThePinButKeepTheData)
{
    Journey journey(tablet());
    signInAndSetPin(journey, "2468");
    journey.setConnected(false);
    journey.restart();
    journey.screenshot("signin-pin-tablet");
    // Attempts 1 to 4 are plain refusals; the fifth, after the loop, brings the lock-out.
    for (int attempt = 1; attempt < 5; ++attempt) {
        enterPin(journey, "1111");
        dismiss(journey, "Invalid pin entered.");
    }
    enterPin(journey, "1111");
    dismiss(journey, "This pin code has been locked out");
    EXPECT_TRUE(journey.shows(emailForm));

    // The connection is still off, so reaching the dashboard by password shows that the stored
    // data outlived the PIN.
    journey.restart();
    logIn(journey);
    EXPECT_TRUE(journey.shows("DASHBOARD"));
}

TEST(SignInJourney, ReturnUnderAnAlertDoesNotSubmitThePinFormAgain)
{
    Journey journey;
    signInAndSetPin(journey, "2468");
    journey.setConnected(false);
    journey.restart();
    journey.fill("Pin", "1111");
    journey.press(Qt::Key_Return);
    ASSERT_TRUE(journey.showsPart("Invalid pin entered."));
    // Each of these would count as another wrong PIN, and the fifth would withdraw it.
    for (int press = 0; press < 5; ++press)
        journey.press(Qt::Key_Return);
    // One tap has to clear everything: a second alert or the full form would show that a Return
    // had reached the form beneath.
    journey.tap("OK");
    EXPECT_FALSE(journey.showsPart("Invalid pin entered."));
    EXPECT_TRUE(journey.shows(pinForm));
}

TEST(SignInJourney, FiveWrongPasswordsOfflineLockTheAddressAndRemoveItsData)
{
    Journey journey;
    journey.signIn();
    journey.signOut();
    journey.goOffline();
    for (int attempt = 1; attempt < 5; ++attempt) {
        logIn(journey, "guess");
        dismiss(journey, "You have entered an invalid password.");
    }
    logIn(journey, "guess");
    journey.screenshot("signin-locked");
    dismiss(journey, "This email address has been locked out.");
    // The fifth wrong password deletes the offline database files, so even the right password
    // fails next while there is no connection.
    EXPECT_EQ(journey.storage().fileNames().filter("QuorVaneOffline"), QStringList());
    logIn(journey);
    dismiss(journey, "unable to connect to the application");

    journey.goOnline();
    logIn(journey);
    // Accepting the PIN offer and then cancelling the set-up must not stop the sign-in.
    journey.tap("Yes");
    journey.tap("Cancel");
    EXPECT_TRUE(journey.shows("Sync finished."));
}

TEST(SignInJourney, ThePinFormGivesWayToTheFullOne)
{
    Journey journey;
    signInAndSetPin(journey, "2468");
    journey.signOut();
    journey.tap("Use different email");
    EXPECT_TRUE(journey.shows(emailForm));
    EXPECT_FALSE(journey.shows(email));

    // The restart brings the PIN form back, so asking for the full form did not discard the PIN.
    // The PIN is still right here; it is the service that no longer takes the old password.
    journey.restart();
    journey.backend.service.setPassword(qvservice::managerEmail, "changed");
    enterPin(journey, "2468");
    dismiss(journey, "It appears your password has changed");
    journey.type("changed\n"); // The address is filled in, and the password field has the focus.
    EXPECT_TRUE(journey.shows("DASHBOARD"));
}

TEST(SignInJourney, AnExpiredTokenGoesUnnoticedAndAnInvalidOneSignsOut)
{
    Journey journey;
    journey.signIn();
    journey.backend.service.expireTokens();
    syncNow(journey);
    EXPECT_TRUE(journey.shows("Sync finished."));
    // One request from signing in and one made during the sync to replace the expired token, with
    // nothing shown to the user.
    EXPECT_EQ(journey.backend.requests("authenticate").size(), 2U);

    journey.backend.service.invalidateTokens();
    syncNow(journey);
    dismiss(journey, "Invalid token. Please sign in again.");
    EXPECT_TRUE(journey.shows(emailForm));
    // A second alert would still show its OK button here.
    EXPECT_FALSE(journey.shows("OK"));
}

TEST(SignInJourney, AnIdleUserIsWarnedAndThenSignedOut)
{
    const QString warning = "You are about to be logged out due to inactivity.";
    Journey journey;
    // Patched before signing in, so that the session begins with this value.
    journey.backend.service.patchProfile(qvservice::managerEmail, R"({"registry": {"acttl": "120"}})");
    journey.signIn();
    journey.tap("Accounts tab");
    journey.advance(80s);
    dismiss(journey, warning);

    // Dismissing the warning starts the idle time again: 110 s later the user is warned but still
    // signed in, though 190 s have passed since the last tap on a tab. At 140 s the session is
    // over.
    journey.advance(110s);
    EXPECT_TRUE(journey.shows(warning));
    journey.advance(30s);
    EXPECT_FALSE(journey.shows(warning));
    EXPECT_TRUE(journey.shows(emailForm));
}

TEST(SignInJourney, DataLeftUnsyncedTooLongIsGoneAtTheNextStart)
{
    Journey journey;
    journey.backend.service.patchProfile(qvservice::managerEmail, R"({"registry": {"offlinettl": null}})");
    journey.signIn();
    journey.setConnected(false);

    // The data came at 10:00 here, 9:00 on the server's clock, and may stay for three days.
    journey.backend.setTime("2025-06-21 09:30:00");
    // Three days from 10:00 are not over at 9:30, but three days from 9:00 would be, so this start
    // shows that the device's own clock counts.
    journey.restart();
    logIn(journey);
    EXPECT_TRUE(journey.shows("DASHBOARD"));

    // An hour past the limit the data is gone, and without a connection nothing can replace it.
    journey.backend.setTime("2025-06-21 11:00:00");
    journey.restart();
    logIn(journey);
    dismiss(journey, "unable to connect to the application");
}

TEST(SignInJourney, SignsInAgainOnlineAfterItsKeysWereLost)
{
    for (const auto& [device, name] : {std::pair(phone(), "phone"), std::pair(tablet(), "tablet")}) {
        Journey journey(device);
        journey.signIn();
        journey.signOut();
        // The client is stopped before its key file goes, so that the next launch is the one to
        // find it missing.
        journey.quit();
        ASSERT_TRUE(QFile::remove(journey.storage().configDirectory() + "/keys.ini"));
        journey.launch();
        EXPECT_TRUE(journey.shows("The keys to the data on this device were lost, so that data has been set "
                                  "aside and you will need to sign in online to download it again."));
        journey.screenshot(QString("signin-keys-lost-%1").arg(name));
        journey.tap("OK");
        logIn(journey);
        journey.tap("No");
        EXPECT_TRUE(journey.shows("Sync finished."));
        journey.screenshot(QString("signin-keys-lost-signed-in-%1").arg(name));
        journey.tap("Contacts tab");
        EXPECT_TRUE(journey.showsPart("Hartman"));
    }
}

TEST(SignInJourney, AKeyFileThatCannotBeReadIsTriedAgainOnceItIsBack)
{
    for (const auto& [device, name] : {std::pair(phone(), "phone"), std::pair(tablet(), "tablet")}) {
        Journey journey(device);
        journey.signIn();
        journey.signOut();
        journey.quit();
        const QString keys = journey.storage().configDirectory() + "/keys.ini";
        // A directory under the file's name makes the keys unreadable rather than missing. A
        // missing file counts as lost keys and sets the data aside; this case must leave the data
        // alone.
        ASSERT_TRUE(QFile::rename(keys, keys + ".away") && QDir().mkdir(keys));
        journey.launch();
        const QString message = "Cannot read the key file " + keys + ": file to open is a directory";
        dismiss(journey, message);
        // The message stays on the screen behind the alert, next to the button for another try.
        EXPECT_TRUE(journey.shows(message));
        journey.screenshot(QString("signin-keys-unreadable-%1").arg(name));
        journey.tap("Try Again");
        dismiss(journey, message);

        // The directory has to go first, as the rename needs the name to be free.
        ASSERT_TRUE(QDir().rmdir(keys) && QFile::rename(keys + ".away", keys));
        journey.tap("Try Again");
        EXPECT_TRUE(journey.shows(emailForm));
        journey.screenshot(QString("signin-keys-back-%1").arg(name));
        // Signing in offline proves that the old data still opens with the restored keys and was
        // not downloaded anew.
        journey.goOffline();
        logIn(journey);
        EXPECT_TRUE(journey.shows("Working Offline"));
        journey.tap("Contacts tab");
        EXPECT_TRUE(journey.showsPart("Hartman"));
    }
}

TEST(SignInJourney, OverTlsOnlyWithATrustedCertificate)
{
    const QTemporaryDir folder;
    const QString certificate = folder.filePath("certificate.pem");
    const QString key = folder.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    // With -1 the wait has no time limit, as making an RSA key can take a while on a busy machine.
    ASSERT_TRUE(openssl.waitForFinished(-1) && openssl.exitCode() == 0)
        << openssl.readAllStandardError().data();

    Journey journey(phone(),
                    {.certificateFile = certificate.toStdString(), .privateKeyFile = key.toStdString()});
    ASSERT_TRUE(journey.settings.urlBase.startsWith("https://"));
    logIn(journey);
    journey.tap("No");
    EXPECT_TRUE(journey.shows("Sync finished."));

    // The probe still answers, so that the sign-in call itself meets the certificate.
    const qvservice::Service plainSite({.sample = qvservice::Sample::Bare});
    journey.settings.siteUrl = QUrl(QString::fromStdString(plainSite.url())).toString(QUrl::RemovePath);
    // Without this file nothing vouches for the self-signed certificate.
    journey.settings.caFile.clear();
    journey.restart();
    logIn(journey);
    EXPECT_EQ(journey.core().qvapi.authLevel, AuthLevel::Offline);
    // Only the first sign-in is counted; the second ended at the certificate, before its request
    // reached the service.
    EXPECT_EQ(journey.backend.requests("authenticate").size(), 1U);
}

TEST(SignInJourney, ExitIsOfferedExceptOnApplesDevices)
{
    Journey journey;
    journey.tap("Exit");
    EXPECT_TRUE(journey.device.exitRequested);

    // Changed before the restart, so that the sign-in form is built anew for the other system.
    journey.device.system = "iPhone OS 9.3 iPad4,1";
    journey.restart();
    EXPECT_FALSE(journey.shows("Exit"));
}

} // namespace
} // namespace qv
