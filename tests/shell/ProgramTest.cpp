#include "kit/Environment.h"
#include "platform/Device.h"

#include <QCoreApplication>
#include <QProcess>

namespace qv {
namespace {

TEST(ProgramTest, AnswersOrRefusesInOneLineWithoutADisplay)
{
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
    };
    for (const auto& [arguments, exitCode, says] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        program.setEnvironment({"QT_QPA_PLATFORM=none"});
        program.start(QCoreApplication::applicationDirPath() + "/quorvane", arguments);
        ASSERT_TRUE(program.waitForFinished());

        const QString errors = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), exitCode);
        EXPECT_EQ(errors.count('\n'), exitCode == 0 ? 0 : 1) << errors;
        EXPECT_TRUE((errors + program.readAllStandardOutput()).contains(says)) << errors;
    }
}

} // namespace
} // namespace qv
