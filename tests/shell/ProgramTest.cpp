/*
 * Runs the program and its start script as separate processes without a display and checks their
 * exit codes and messages. An answer exits with 0, refused arguments with 2 and a failed start
 * with 1. The tests need openssl and bash on the machine.
 */
#include "kit/Environment.h"
#include "platform/Device.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace qv {
namespace {

TEST(ProgramTest, AnswersOrRefusesInOneLineWithoutADisplay)
{
    // Good settings and storage, so that only the missing display stands in the way. Nothing may be said
    // about the certificates either, which are read before there is an application.
    const QTemporaryDir folder;
    const QString certificate = folder.filePath("certificate.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                              "/CN=127.0.0.1", "-keyout", folder.filePath("key.pem"), "-out", certificate});
    // The wait has no time limit, since making a key can take long. It returns false when openssl
    // cannot be started, which ends the test here.
    ASSERT_TRUE(openssl.waitForFinished(-1) && openssl.exitCode() == 0);
    const QString settings = folder.filePath("settings.ini");
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("urlBase=http://127.0.0.1:9/\napi_key=key\nsiteUrl=http://127.0.0.1:9\ncaFile="
               + certificate.toUtf8() + "\n");
    // Closing writes out the buffered text, which the program must find when it starts.
    file.close();

    struct Case {
        QStringList arguments;
        int exitCode;
        QString says;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--device phone|tablet"},
        {{"--version"}, 0, applicationVersion()},
        {{"--bogus"}, 2, "bogus"},
        {{"--storage"}, 2, "storage"},
        {{"--device", "watch"}, 2, "watch"},
        {{"stray"}, 2, "stray"},
        {{"--settings", "/no/such.ini"}, 1, "/no/such.ini"},
        {{"--settings", settings, "--storage", folder.filePath("storage")}, 1, "Cannot open the window"},
    };
    for (const auto& [arguments, exitCode, says] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        // This replaces the whole environment, so a DISPLAY of the test run does not reach the
        // program.
        program.setEnvironment({"QT_QPA_PLATFORM=none"});
        program.start(QCoreApplication::applicationDirPath() + "/quorvane", arguments);
        ASSERT_TRUE(program.waitForFinished());

        const QString errors = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), exitCode);
        // A refusal is exactly one line, so even a stray warning from a library fails the case.
        EXPECT_EQ(errors.count('\n'), exitCode == 0 ? 0 : 1) << errors;
        // Answers and refusals may use different streams, so the text is looked for in both.
        EXPECT_TRUE((errors + program.readAllStandardOutput()).contains(says)) << errors;
    }
}

// Nothing is built or started before the display is looked for.
TEST(ProgramTest, TheRunScriptGivesTheREADMEsAdviceAndFailsWithoutADisplay)
{
    // The README and the script must both contain this text exactly, so a change to it has to be
    // made in all three places.
    const QString advice = "xvfb-run -s '-screen 0 1280x1024x24' ./run";
    QFile readme(QV_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString(readme.readAll()).contains(advice));

    QProcess run;
    // PATH lets the script find its commands; everything else, DISPLAY included, is left out.
    run.setEnvironment({"PATH=" + qEnvironmentVariable("PATH")});
    run.start("bash", {QV_SOURCE_DIR "/run"});
    ASSERT_TRUE(run.waitForFinished());
    const QString errors = run.readAllStandardError();
    EXPECT_EQ(run.exitCode(), 1) << errors;
    EXPECT_TRUE(errors.contains(advice)) << errors;
}

} // namespace
} // namespace qv
