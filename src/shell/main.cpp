/*
 * Starts the program in stages, each of which can end it with an exit code. The command line, the
 * settings and the storage are read in that order, and the first failure is reported on stderr.
 * What they yield goes to runWindow, which builds the Qt application, the services and the main
 * window, then hands control to the event loop until the application quits.
 */
#include "shell/Main.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "shell/CommandLine.h"
#include "shell/SystemDevice.h"

#include <QApplication>
#include <QStandardPaths>

#include <iostream>

using namespace qv;

namespace {

constexpr int usageExit = 2;

int fail(const QString& message, int exitCode = EXIT_FAILURE)
{
    std::cerr << "quorvane: " << message.toStdString() << '\n';
    return exitCode;
}

int print(const QString& text)
{
    std::cout << text.toStdString();
    return EXIT_SUCCESS;
}

QString settingsPath(const CommandLine& line)
{
    if (!line.settingsFile.isEmpty())
        return line.settingsFile;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini";
}

/// Holds what Qt says while it connects to the display. Without one it would abort with a page of advice
/// about plugins; the user is told in one line instead.
namespace startup {

QList<std::pair<QtMsgType, QString>> held;

// Qt aborts the process when a handler returns from a fatal message, so that branch must leave by
// itself. The first message held is preferred as the reason, since it came before the fatal one.
// _Exit runs no destructors, as the application is only half built.
void hold(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        held.append({type, message.trimmed()});
        return;
    }
    const QString reason = held.isEmpty() ? message : held.first().second;
    std::cerr << "quorvane: Cannot open the window: " << reason.toStdString() << '\n';
    std::_Exit(EXIT_FAILURE);
}

void passOn(QtMessageHandler handler)
{
    // Put back before the replay, so that anything said meanwhile reaches the normal handler and
    // not `held`.
    qInstallMessageHandler(handler);
    for (const auto& [type, message] : std::exchange(held, {})) {
        if (handler)
            handler(type, {}, message);
        else
            std::cerr << message.toStdString() << '\n';
    }
}

} // namespace startup

/// Sizes are device pixels chosen by density class; Qt must not scale them again.
void switchOffScaling()
{
    // Qt reads these variables while the application object is built, so they must be set before
    // that.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

int runWindow(char* programName, const CommandLine& line, const Settings& settings, const Storage& storage)
{
    switchOffScaling();
    // QApplication keeps a reference to argc, which must therefore live as long as it does. A
    // count of 1 shows Qt the program name and none of the user's options.
    int argc = 1;
    const QtMessageHandler handler = qInstallMessageHandler(startup::hold);
    const QApplication application(argc, &programName);
    startup::passOn(handler);

    SystemClock clock;
    NetworkHttpClient http(clock, settings.caFile);
    SystemDevice device(line.device);
    Main window(settings, clock, http, device, storage);
    // Until this call the device reports its first size, which is also what the window's
    // constructor would get.
    device.attach(&window);
    window.show();
    return QApplication::exec();
}

} // namespace

/// Whatever can be refused is refused before a display is needed.
int main(int argc, char** argv)
{
    // Must come before settingsPath, because the standard configuration directory contains this
    // name.
    QCoreApplication::setApplicationName("QuorVane");
    const auto line = CommandLine::parse(QStringList(argv, argv + argc));
    if (line.error)
        return fail(line.msg + " Try --help.", usageExit);
    if (line.data.help)
        return print(CommandLine::usage());
    if (line.data.version)
        return print("quorvane " + applicationVersion() + '\n');

    const auto settings = Settings::load(settingsPath(line.data));
    if (settings.error)
        return fail(settings.msg);
    const auto storage = Storage::open(line.data.storageDirectory);
    if (storage.error)
        return fail(storage.msg);
    return runWindow(argv[0], line.data, settings.data, storage.data);
}
