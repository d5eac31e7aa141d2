#pragma once
// Hands work from any thread to the main thread.
//
// Any thread may `Post`; the loop calls `Drain` once a frame on the main thread, which runs the tasks in
// the order they were posted. A task is tagged with a `Ticket`: the number of drains begun when the work
// was started. A drain runs only tasks whose ticket is older than itself, so work started on the main
// thread completes in a later frame, never inside the frame (or the call) that started it, wherever the
// loop places its drain. An exception that leaves a task is logged and ends that task only.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace jv {

class MainThreadQueue {
public:
    using Ticket = std::uint64_t;
    using Task = std::function<void()>;

    // The process's queue, which the frame loop drains at the start of each frame.
    static MainThreadQueue& Main();

    // The ticket for work that starts now; pass it to Post when the work completes.
    Ticket Now() const { return _drainsBegun.load(std::memory_order_acquire); }

    void Post(Task task) { Post(std::move(task), Now()); }
    void Post(Task task, Ticket startedAt);

    // Main thread only. Returns how many tasks ran.
    std::size_t Drain();

    std::size_t PendingCount() const;
    // Drops every task not run yet: the work of a run of the game that has ended.
    void Discard();

private:
    struct Entry {
        Task task;
        Ticket startedAt;
    };

    mutable std::mutex _mutex;
    std::deque<Entry> _entries;
    std::atomic<Ticket> _drainsBegun{0};
};

}  // namespace jv
