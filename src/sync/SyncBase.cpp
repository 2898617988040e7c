/*
 * Carries one stage from its start to its single result. start() keeps the caller's callback and
 * loading screen and hands over to the subclass's _runSync(). A server step made with run() either
 * goes on to its next step or lands in abort(). Success and failure meet in _finishAction(), while
 * stop() ends the stage without a result.
 */
#include "sync/SyncBase.h"

#include <cmath>

namespace qv {

SyncBase::SyncBase(const SyncContext& context, const char* syncClass, double stageWeight)
    : CallbackOwner(&context.identity.signIn), _context(context), weight(stageWeight), _syncClass(syncClass)
{}

void SyncBase::start(LoadingHandle screen, Callback finished)
{
    if (_isRunning)
        return;
    _isRunning = true;
    _screen = std::move(screen);
    _syncCallback = std::move(finished);
    _oldProgress = _screen ? _screen->progress() : 0;
    _runSync();
}

void SyncBase::stop()
{
    if (!_isRunning)
        return;
    dropCallbacks();
    _isRunning = false;
    _screen.reset();
    _syncCallback = {};
    _ended();
}

void SyncBase::run(const QString& action, const Value& fields, std::function<void(const Value&)> next,
                   Milliseconds timeout)
{
    _context.api.run(action, fields, orAbort("SyncBase::run", std::move(next)), timeout);
}

void SyncBase::abort(const Response& failure, const QString& context)
{
    // Connection failures stay out of the log, and so does whatever fails once the user is signed
    // out. The stage ends the same way in each case.
    if (!isConnectionFailure(failure) && _context.host.signedIn())
        _logIssue(failure, context);

    const Action finish = guarded(this, [this, failure] { _finishAction(failure); });
    if (const LoadingHandle screen = _screen)
        screen->hide(finish);
    else
        finish();
}

void SyncBase::addProgress(double points)
{
    if (!_screen)
        return;
    _screen->setProgress(_oldProgress + points);
    // Read back from the screen, so that the next step counts from what the bar really holds.
    _oldProgress = _screen->progress();
}

void SyncBase::addPercentProgress(double percentOfWeight)
{
    // Rounds down to whole points: 25 percent of a weight of 15 is 3.75 and adds 3.
    addProgress(std::floor(weight * percentOfWeight / 100));
}

void SyncBase::setTimedAmount(double target, double usualTime)
{
    if (_screen)
        _screen->setTimedAmount(target, usualTime);
}

void SyncBase::setStatusText(const QString& text)
{
    if (_screen)
        _screen->setLoadingMessage(text);
}

void SyncBase::_finishAction(const Response& result)
{
    // Copied first because stop() clears the member. Stopping before the call means that the
    // callback finds the stage idle and may start it again.
    const Callback finished = _syncCallback;
    stop();
    callIfSet(finished, result);
}

void SyncBase::_logIssue(const Response& failure, const QString& context) const
{
    const Profile& profile = _context.profile();
    _context.log.logEntry(Value::list({
        "Sync Issue",
        _syncClass,
        "Context: " + context,
        "Aborted: " + Value(failure.aborted).text(),
        "Error details: " + failure.msg,
        "User: " + profile.fullName() + " - " + profile.email(),
        "Last Sync Date: " + profile["last_sync_date"].text(),
        "Last Model Sync: " + profile["last_model_sync_date"].text(),
        "Signed In: true",
    }));
}

} // namespace qv
