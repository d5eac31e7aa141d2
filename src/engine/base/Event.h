#pragma once
// Multicast events.
//
// Contract:
// - Handlers run in subscription order, over the list as it stood when the event was raised: a handler
//   added during a raise first runs on the next raise; a handler removed during a raise still runs in
//   the raises that had already begun, and in none that begin later.
// - A handler whose owner has ended is skipped (and dropped later). There is no ownerless subscription:
//   class-wide services pass `Owner::Forever()`.
// - Method handlers are removed by (target, method). Subscribing the same pair twice is allowed and runs
//   it twice; Unsubscribe removes the most recent one. Removing an absent handler does nothing.
// - Raising allocates nothing. An exception that leaves a handler is logged and ends that handler only.
//
// Main thread only.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"

namespace jv {

using SubscriptionId = std::uint64_t;

// Every event in the process is listed, so that leak checks can count handlers across all of them.
class EventListing {
public:
    using CountFunction = std::size_t (*)(const void* event, bool liveOnly);

    EventListing(const void* event, CountFunction count);
    EventListing(const EventListing&) = delete;
    EventListing& operator=(const EventListing&) = delete;
    ~EventListing();

private:
    friend std::size_t CountSubscriptions(bool liveOnly);

    const void* _event;
    CountFunction _count;
    EventListing* _previous = nullptr;
    EventListing* _next = nullptr;
};

// Handlers subscribed, not removed, whose owner lives, over every event: for leak checks.
std::size_t LiveSubscriptionCount();
// Handlers the events still hold, live or waiting to be dropped: for leak checks.
std::size_t HeldSubscriptionCount();

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    // A moved event keeps its handlers; each event object has its own place in the listing.
    Event(Event&& other) noexcept
        : _handlers(std::move(other._handlers)),
          _raiseSerial(other._raiseSerial),
          _depth(other._depth),
          _compactAt(other._compactAt) {}
    Event& operator=(Event&& other) noexcept {
        _handlers = std::move(other._handlers);
        _raiseSerial = other._raiseSerial;
        _depth = other._depth;
        _compactAt = other._compactAt;
        return *this;
    }

    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        auto handler = NewHandler(*target, [target, method](Args... args) { (target->*method)(args...); });
        handler->target = target;
        handler->method = MethodKey(method);
        Add(std::move(handler));
    }

    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        const auto key = MethodKey(method);
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            Handler& handler = **it;
            if (!handler.removedAt && handler.target == target && handler.method == key) {
                Remove(handler);
                return;
            }
        }
    }

    // A handler that is not a member function; remove it with the returned id.
    SubscriptionId Subscribe(const Owner& owner, Function function) {
        auto handler = NewHandler(owner, std::move(function));
        const SubscriptionId id = handler->id;
        Add(std::move(handler));
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto& handler : _handlers) {
            if (!handler->removedAt && handler->id == id) {
                Remove(*handler);
                return;
            }
        }
    }

    // Runs `function` on the next raise only; it unsubscribes itself before it runs.
    SubscriptionId SubscribeOnce(const Owner& owner, Function function) {
        auto handler = NewHandler(owner, std::move(function));
        handler->once = true;
        const SubscriptionId id = handler->id;
        Add(std::move(handler));
        return id;
    }

    void Raise(Args... args) {
        const std::uint64_t serial = ++_raiseSerial;
        const std::size_t count = _handlers.size();
        ++_depth;
        for (std::size_t i = 0; i < count; ++i) {
            Handler* handler = _handlers[i].get();
            if (!Runs(*handler, serial)) {
                continue;
            }
            if (handler->once) {
                Remove(*handler);
            }
            Call(*handler, args...);
        }
        --_depth;
        if (_depth == 0) {
            Compact();
        }
    }

    void Clear() {
        for (auto& handler : _handlers) {
            Remove(*handler);
        }
        if (_depth == 0) {
            Compact();
        }
    }

    // Live handlers, for leak checks.
    std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& handler : _handlers) {
            live += !handler->removedAt && handler->owner.IsAlive();
        }
        return live;
    }

    // Handlers held, including those removed or ownerless that wait for the next compaction.
    std::size_t HeldCount() const { return _handlers.size(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Handler {
        SubscriptionId id = 0;
        LifeId owner;
        const void* target = nullptr;
        Key method{};
        Function function;
        bool once = false;
        std::uint64_t removedAt = 0;  // raise serial at removal; 0 while subscribed
    };

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    std::unique_ptr<Handler> NewHandler(const Owner& owner, Function function) {
        auto handler = std::make_unique<Handler>();
        handler->id = ++NextId();
        handler->owner = owner.Life();
        handler->function = std::move(function);
        return handler;
    }

    static SubscriptionId& NextId() {
        static SubscriptionId next = 0;
        return next;
    }

    bool Runs(const Handler& handler, std::uint64_t serial) const {
        const bool subscribed = handler.removedAt == 0 || handler.removedAt > serial;
        return subscribed && handler.owner.IsAlive();
    }

    void Remove(Handler& handler) {
        if (handler.removedAt == 0) {
            handler.removedAt = _raiseSerial + 1;
        }
    }

    void Call(Handler& handler, Args&... args) {
        try {
            handler.function(args...);
        } catch (const std::exception& error) {
            Log::Exception("Exception in event handler: {}", error.what());
        } catch (...) {
            Log::Exception("Exception in event handler");
        }
    }

    void Compact() {
        std::erase_if(_handlers, [](const auto& handler) { return handler->removedAt || !handler->owner.IsAlive(); });
    }

    // An event that is seldom raised would otherwise keep the handlers of every owner that ever subscribed:
    // each time the list has doubled since the last compaction, the dead ones go. Amortised, a subscription
    // stays constant time.
    void Add(std::unique_ptr<Handler> handler) {
        if (_depth == 0 && _handlers.size() >= _compactAt) {
            Compact();
            _compactAt = std::max(kFirstCompaction, 2 * _handlers.size());
        }
        _handlers.push_back(std::move(handler));
    }

    static constexpr std::size_t kFirstCompaction = 8;

    static std::size_t CountHandlers(const void* event, bool liveOnly) {
        const auto& self = *static_cast<const Event*>(event);
        return liveOnly ? self.Count() : self.HeldCount();
    }

    std::vector<std::unique_ptr<Handler>> _handlers;
    std::uint64_t _raiseSerial = 0;
    int _depth = 0;
    std::size_t _compactAt = kFirstCompaction;
    EventListing _listing{this, &CountHandlers};
};

}  // namespace jv
