#pragma once

#include "sync/SyncContext.h"

namespace qv {

/// What the stages share: one run at a time, server calls whose failure aborts the stage, and a share of the
/// progress bar.
class SyncBase : protected CallbackOwner {
public:
    virtual ~SyncBase() = default;

    /// `finished` runs once; a failure means that the stage was aborted. `screen` is the run's loading
    /// screen, or null. Ignored while the stage runs.
    void start(LoadingHandle screen, Callback finished);
    /// Ends the stage at once. The reply or result that it waits for is dropped, and so is `finished`.
    void stop();
    bool isRunning() const { return _isRunning; }

protected:
    /// `weight` is the part of the progress bar that the stage covers, in percent.
    SyncBase(const SyncContext& context, const char* syncClass, double weight);

    virtual void _runSync() = 0;
    /// Runs whenever the stage has ended, however it did.
    virtual void _ended() {}

    /// One server call. `next` gets the data of a successful reply.
    void run(const QString& action, const Value& fields, std::function<void(const Value&)> next,
             Milliseconds timeout = QVAPI::callTimeout);
    /// The callback for a step whose failure aborts the stage.
    template <class Next>
    auto orAbort(const QString& context, Next next)
    {
        const Callback failed = [this, context](const Response& failure) { abort(failure, context); };
        return onSuccess(this, failed, std::move(next));
    }
    void abort(const Response& failure, const QString& context);
    void _finish() { _finishAction(Responses::success()); }

    void addProgress(double points);
    void addPercentProgress(double percentOfWeight);
    void setTimedAmount(double target, double usualTime = 10);
    void setStatusText(const QString& text);

    const SyncContext& _context;
    const double weight;
    /// The bar's value at the start of the stage or after its last `addProgress`.
    double _oldProgress = 0;

private:
    void _finishAction(const Response& result);
    void _logIssue(const Response& failure, const QString& context) const;

    const char* const _syncClass;
    bool _isRunning = false;
    LoadingHandle _screen;
    Callback _syncCallback;
};

} // namespace qv
