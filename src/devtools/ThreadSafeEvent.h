#pragma once
// An event that any thread may raise, for the console's notices that start on a logging thread.
//
// Handlers run on the raising thread, in subscription order, over the list as it stood when raised; the
// list lock is not held while they run, so a handler may subscribe, unsubscribe or raise again. A handler
// that touches the interface must hand its work to the main thread. An exception that leaves a handler
// ends that handler only; it is not logged here, because the raise may itself come from the log.

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace devtools {

class ThreadSafeEvent {
public:
    using Handler = std::function<void()>;

    std::uint64_t Subscribe(Handler handler) {
        std::lock_guard lock(_mutex);
        _handlers.emplace_back(++_nextId, std::move(handler));
        return _nextId;
    }

    void Unsubscribe(std::uint64_t id) {
        std::lock_guard lock(_mutex);
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }

    void Raise() {
        std::vector<std::pair<std::uint64_t, Handler>> handlers;
        {
            std::lock_guard lock(_mutex);
            handlers = _handlers;
        }
        for (auto& [id, handler] : handlers) {
            try {
                handler();
            } catch (...) {
            }
        }
    }

    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _handlers.size();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<std::uint64_t, Handler>> _handlers;
    std::uint64_t _nextId = 0;
};

}  // namespace devtools
