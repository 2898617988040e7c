#pragma once

#include "database/SqlEngine.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class QObject;

namespace qv {

/// A database whose work runs in order on a thread of its own. All calls come from the main thread.
class QVSQLConnection {
public:
    /// Runs, and is destroyed, on the worker thread.
    using Work = std::function<void(SqlEngine&)>;

    /// Answers are posted to `receiver`, which must outlive the connection; they are dropped with it.
    explicit QVSQLConnection(QObject& receiver);
    /// Lets the running work end, closes the file, and answers the work that still waits.
    ~QVSQLConnection();
    Q_DISABLE_COPY_MOVE(QVSQLConnection)

    /// `finish` runs on the main thread after the work, or without it when the connection closes first.
    void submit(Work work, Action finish);

private:
    struct Task {
        Work work;
        Action finish;
    };

    void _serve();
    std::optional<Task> _nextTask();
    void _answer(Action finish);

    QObject& _receiver;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Task> _tasks;
    bool _closing = false;
    std::thread _worker;
};

} // namespace qv
