#include "engine/base/Event.h"

#include <mutex>

namespace jv {
namespace {

// The head of the listing: a plain pointer, never destroyed, so events destroyed at exit may still leave it.
EventListing*& First() {
    static EventListing* first = nullptr;
    return first;
}

// Events are raised on the main thread only, but one may be made or destroyed on another.
std::mutex& ListingMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

EventListing::EventListing(const void* event, CountFunction count) : _event(event), _count(count) {
    const std::lock_guard lock(ListingMutex());
    _next = First();
    if (_next) {
        _next->_previous = this;
    }
    First() = this;
}

EventListing::~EventListing() {
    const std::lock_guard lock(ListingMutex());
    if (_previous) {
        _previous->_next = _next;
    } else {
        First() = _next;
    }
    if (_next) {
        _next->_previous = _previous;
    }
}

std::size_t CountSubscriptions(bool liveOnly) {
    const std::lock_guard lock(ListingMutex());
    std::size_t count = 0;
    for (const EventListing* listing = First(); listing; listing = listing->_next) {
        count += listing->_count(listing->_event, liveOnly);
    }
    return count;
}

std::size_t LiveSubscriptionCount() {
    return CountSubscriptions(true);
}

std::size_t HeldSubscriptionCount() {
    return CountSubscriptions(false);
}

}  // namespace jv
