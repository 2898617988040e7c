/*
 * Runs the application's real main window inside the benchmark and times its first sign-in. The
 * constructor builds the window on a temporary folder, shows it and waits for the start-up checks;
 * signIn then resets the meters, logs in and waits for the sync and the database. Both go through
 * settle before they finish, so a measurement starts and ends with an idle client.
 */
#include "Client.h"

#include "widgets/Context.h"
#include "widgets/popups/PopupService.h"
#include "widgets/popups/QVAlertBox.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <stdexcept>

using namespace std::chrono_literals;

namespace qv::bench {

namespace {

constexpr auto longestSync = 600s;

Storage storageIn(const QTemporaryDir& folder)
{
    const auto storage = Storage::open(folder.filePath("data"), folder.filePath("config"));
    if (storage.error)
        throw std::runtime_error(storage.msg.toStdString());
    return storage.data;
}

Settings settingsOf(const ServiceProcess& service)
{
    const QUrl url(service.url());
    return {.urlBase = service.url(), .api_key = service.key(), .siteUrl = url.toString(QUrl::RemovePath)};
}

/// Runs the event loop until `condition` holds.
void runUntil(const std::function<bool()>& condition, QDeadlineTimer deadline = QDeadlineTimer(longestSync))
{
    // WaitForMoreEvents sleeps until an event arrives, so callers keep a 1 ms timer running.
    // Without it, a quiet queue would leave both the condition and the deadline unchecked.
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("the client never came to rest");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves DeferredDelete events alone, so objects given to deleteLater would
        // pile up during the wait without this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void finishAnimations(QWidget& window)
{
    for (QAbstractAnimation* animation : window.findChildren<QAbstractAnimation*>()) {
        // An endless animation reports a total duration of -1 and is left running, as it has no
        // end to jump to.
        if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() > 0)
            animation->setCurrentTime(animation->totalDuration());
    }
}

} // namespace

Client::Client(const ServiceProcess& service)
    : _service(service), _storage(storageIn(_folder)), _settings(settingsOf(service)),
      _http(_clock, _settings.urlBase), _device(phonePreset)
{
    _main = std::make_unique<Main>(_settings, _clock, _http, _device, _storage);
    _device.attach(_main.get());
    _main->show();
    // The start-up checks run after a short delay.
    QTimer pulse;
    pulse.start(1ms);
    runUntil([this] { return core().app.verified() && !core().db.isBusy(); });
    settle();
}

Client::~Client()
{
    _main.reset();
}

SyncFigures Client::signIn()
{
    QVApp& app = core().app;
    // A timer that the loop checks, for work that ends on the database's thread.
    QTimer pulse;
    pulse.start(1ms);

    StallMeter stalls;
    // The meters are reset before the clock starts, so that memory and waiting from the start-up
    // are not charged to the sign-in.
    resetPeakMemory();
    _http.reset();
    const double start = seconds();
    stalls.start();
    app.loginAction(_service.email(), _service.password());
    runUntil([&] {
        if (!app.isSigningIn() && !app.signedIn())
            throw std::runtime_error("the sign-in failed");
        // The offer comes up while the sign-in is still running, so it has to be answered from
        // inside the wait.
        if (QVAlertBox* pinOffer = injectContext().popups.activeAlert(); pinOffer && app.isSigningIn())
            pinOffer->answer(false);
        return app.signedIn() && !app.isSigningIn() && !core().qvsync.isRunning() && !core().db.isBusy();
    });
    settle();
    stalls.stop();
    const SyncFigures figures{.seconds = seconds() - start,
                              .waitedSeconds = _http.waitedSeconds(),
                              .peakMiB = peakMemoryMiB(),
                              .longestStallMs = stalls.longestMs()};
    return figures;
}

void Client::settle()
{
    QTimer pulse;
    pulse.start(1ms);
    const auto isIdle = [this] { return !core().db.isBusy(); };
    // Events handled in the three turns may start new database work, so the round repeats until
    // the database is still idle after them.
    do {
        runUntil(isIdle, QDeadlineTimer(longestSync));
        // What the answers set off: deferred calls, layouts and paints. A user would wait for a transition
        // to end, and it must not run on into the next measurement.
        finishAnimations(window());
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    } while (!isIdle());
}

} // namespace qv::bench
