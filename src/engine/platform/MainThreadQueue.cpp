#include "engine/platform/MainThreadQueue.h"

#include <exception>
#include <vector>

#include "engine/base/Log.h"

namespace jv {
namespace {

void RunGuarded(const MainThreadQueue::Task& task) {
    try {
        task();
    } catch (const std::exception& exception) {
        Log::Exception("A main-thread task failed: {}", exception.what());
    } catch (...) {
        Log::Exception("A main-thread task failed with an unknown exception");
    }
}

}  // namespace

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Task task, Ticket startedAt) {
    std::lock_guard lock(_mutex);
    _entries.push_back({std::move(task), startedAt});
}

std::size_t MainThreadQueue::Drain() {
    Ticket thisDrain = _drainsBegun.fetch_add(1, std::memory_order_acq_rel);
    std::vector<Task> ready;
    {
        std::lock_guard lock(_mutex);
        std::deque<Entry> waiting;
        for (auto& entry : _entries) {
            if (entry.startedAt < thisDrain) {
                ready.push_back(std::move(entry.task));
            } else {
                waiting.push_back(std::move(entry));
            }
        }
        _entries.swap(waiting);
    }
    // Tasks run outside the lock: they may post again, and what they post waits for a later frame.
    for (auto& task : ready) {
        RunGuarded(task);
    }
    return ready.size();
}

void MainThreadQueue::Discard() {
    // Destroyed outside the lock: what a task holds may post as it goes.
    std::deque<Entry> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_entries);
    }
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

}  // namespace jv
