/*
 * Pins down how events call, drop and count their handlers, and how weak references follow an
 * owner's life. A subscription belongs to an owner, and its handler is no longer called once that
 * owner has ended, though the entry may stay held until the event clears it out. A raise works on
 * the list as it stood at the start, so handlers may subscribe, unsubscribe or raise again while
 * it runs.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace jv {
namespace {

// Being an Owner ties its subscriptions to its own lifetime. The list pointer must be set before
// an event is raised, as the handler writes through it unchecked.
struct Listener : Owner {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnRaised(int value) { calls->push_back(name + std::to_string(value)); }
};

TEST(Event, RunsInSubscriptionOrderWithDuplicatesAndRemovesByTargetAndMethod) {
    std::vector<std::string> calls;
    Listener a, b;
    a.calls = b.calls = &calls;
    a.name = "a";
    b.name = "b";
    Event<int> event;
    event.Subscribe(&a, &Listener::OnRaised);
    event.Subscribe(&b, &Listener::OnRaised);
    event.Subscribe(&a, &Listener::OnRaised);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    calls.clear();
    // The list holds this target and method twice; after these calls neither entry is left and b's
    // is untouched.
    event.Unsubscribe(&a, &Listener::OnRaised);
    event.Unsubscribe(&a, &Listener::OnRaised);
    event.Unsubscribe(&a, &Listener::OnRaised);  // absent now: nothing happens
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

TEST(Event, RaiseUsesTheListAsItStoodWhenRaised) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads the id
    // assigned only after that handler is subscribed.
    SubscriptionId second = 0;
    event.Subscribe(Owner::Forever(), [&] {
        calls.push_back("first");
        event.Unsubscribe(second);  // already running raise still calls it
        event.Subscribe(Owner::Forever(), [&] { calls.push_back("added"); });
    });
    second = event.Subscribe(Owner::Forever(), [&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Raise();
    // The first handler adds another "added" in this raise too, but that one would be heard only
    // in the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, SkipsHandlersWhoseOwnerEndedAndSurvivesThrowingHandlers) {
    Event<> event;
    int calls = 0;
    {
        Owner shortLived;
        event.Subscribe(shortLived, [&] { ++calls; });
    }
    event.Subscribe(Owner::Forever(), [] { throw std::runtime_error("boom"); });
    event.Subscribe(Owner::Forever(), [&] { calls += 10; });
    event.Raise();
    // 10, not 11: the ended owner's handler is skipped, and the exception stops neither the raise
    // nor the handler after it.
    EXPECT_EQ(calls, 10);
}

TEST(Event, OnceHandlerRunsOnceEvenWhenRaisedFromInsideItself) {
    Event<> event;
    int calls = 0;
    event.SubscribeOnce(Owner::Forever(), [&] {
        ++calls;
        // The subscription must already be spent when its handler is called, or this inner raise
        // would recurse without end.
        event.Raise();
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

// The process-wide counts see every event, a moved one included, and forget an event once it is destroyed.
TEST(Event, CountsSubscriptionsOverEveryEventUntilOwnersEndAndEventsGo) {
    // The counts span the whole process, so the test compares against what was there before it.
    const std::size_t liveBefore = LiveSubscriptionCount();
    const std::size_t heldBefore = HeldSubscriptionCount();
    Event<int> first;
    auto second = std::make_unique<Event<>>();
    {
        Owner shortLived;
        first.Subscribe(Owner::Forever(), [](int) {});
        first.Subscribe(shortLived, [](int) {});
        second->Subscribe(shortLived, [] {});
        EXPECT_EQ(LiveSubscriptionCount(), liveBefore + 3);
    }
    // Of three subscriptions only the one with the unending owner is live, while all three are
    // still held.
    EXPECT_EQ(LiveSubscriptionCount(), liveBefore + 1);
    EXPECT_EQ(HeldSubscriptionCount(), heldBefore + 3) << "dead handlers wait for the next raise";
    first.Raise(1);
    // Raising the first event clears its own dead handler; the one in the second event stays until
    // that event is destroyed.
    EXPECT_EQ(HeldSubscriptionCount(), heldBefore + 2);

    Event<int> moved(std::move(first));
    EXPECT_EQ(LiveSubscriptionCount(), liveBefore + 1);
    second.reset();
    EXPECT_EQ(HeldSubscriptionCount(), heldBefore + 1);
}

// Owners that come and go, subscribing to an event that is never raised, must not pile up in it.
TEST(Event, AnEventNeverRaisedDropsTheHandlersOfEndedOwnersAsItGrows) {
    Event<> event;
    constexpr int kOwners = 1000;
    for (int i = 0; i < kOwners; ++i) {
        Owner shortLived;
        event.Subscribe(shortLived, [] {});
    }
    EXPECT_EQ(event.Count(), 0u);
    // A thousand owners have ended without a raise, so the bound shows that subscribing itself
    // clears out dead entries.
    EXPECT_LT(event.HeldCount(), 20u);
}

TEST(Lifetime, RefReadsNullAfterItsTargetEndsEvenWhenTheSlotIsReused) {
    auto* first = new Owner();
    Ref<Owner> ref(first);
    EXPECT_EQ(ref.Get(), first);
    delete first;
    // With the slot taken again, a reference that looked only at whether its slot is in use would
    // wrongly report a live owner.
    Owner reuser;  // most likely takes the freed slot
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
}  // namespace jv
