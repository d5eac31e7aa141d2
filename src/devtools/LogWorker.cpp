/*
 * Runs posted tasks one at a time on its own thread, with one mutex guarding the queue and the two
 * flags that Post, Flush, Run and the destructor rely on.
 */
#include "devtools/LogWorker.h"

namespace devtools {

LogWorker::LogWorker() : _thread([this] { Run(); }) {}

LogWorker::~LogWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void LogWorker::Post(Task task) {
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
}

void LogWorker::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _tasks.empty() && !_busy; });
}

void LogWorker::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
        if (_tasks.empty()) {
            return;  // stopping, and everything posted has run
        }
        Task task = std::move(_tasks.front());
        _tasks.pop_front();
        // Marks the time when the task has left the queue but has not finished, so Flush keeps
        // waiting. The lock is released meanwhile so that other threads, and the task itself, can
        // post.
        _busy = true;
        lock.unlock();
        task();
        lock.lock();
        _busy = false;
        if (_tasks.empty()) {
            _idle.notify_all();
        }
    }
}

}  // namespace devtools
