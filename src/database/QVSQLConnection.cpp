#include "database/QVSQLConnection.h"

#include <QObject>

namespace qv {

QVSQLConnection::QVSQLConnection(QObject& receiver) : _receiver(receiver), _worker([this] { _serve(); }) {}

QVSQLConnection::~QVSQLConnection()
{
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_one();
    _worker.join();
    for (Task& task : _tasks)
        _answer(std::move(task.finish));
}

void QVSQLConnection::submit(Work work, Action finish)
{
    {
        const std::lock_guard lock(_mutex);
        _tasks.push_back({std::move(work), std::move(finish)});
    }
    _changed.notify_one();
}

void QVSQLConnection::_serve()
{
    SqlEngine engine;
    while (std::optional<Task> task = _nextTask()) {
        // What the work captured is released before its answer leaves, so the two threads never share it.
        std::exchange(task->work, {})(engine);
        _answer(std::move(task->finish));
    }
}

std::optional<QVSQLConnection::Task> QVSQLConnection::_nextTask()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _closing || !_tasks.empty(); });
    if (_closing)
        return std::nullopt;
    Task task = std::move(_tasks.front());
    _tasks.pop_front();
    return task;
}

void QVSQLConnection::_answer(Action finish)
{
    // Either thread may be the last to hold the posted call, but what the callback captured must die on the
    // main one. Not through `callLater`, which is the main thread's: while this call waits for its turn, the
    // task that it answers still counts as unanswered (`Dbhandler::isBusy`), so nothing at rest can miss it.
    const auto held = std::make_shared<Action>(std::move(finish));
    QMetaObject::invokeMethod(
        &_receiver, [held] { std::exchange(*held, {})(); }, Qt::QueuedConnection);
}

} // namespace qv
