#pragma once
// The console's one worker queue: a single thread that runs posted tasks in posting order.
//
// Logging threads post the buffered appends here, so the logging thread pays only for a queue push and the
// buffer's lock and list work happen on the worker. The destructor lets the worker finish what was posted
// before it, then joins it: no task runs after the worker is gone.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace devtools {

class LogWorker {
public:
    using Task = std::function<void()>;

    LogWorker();
    LogWorker(const LogWorker&) = delete;
    LogWorker& operator=(const LogWorker&) = delete;
    ~LogWorker();

    void Post(Task task);

    // Blocks until every task posted before the call has run.
    void Flush();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Task> _tasks;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace devtools
