/*
 * Posts tasks from the main thread, from a worker and from inside a running task, then reads
 * Drain's count and the order of the results to see when each task ran.
 */
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace jv {
namespace {

TEST(MainThreadQueue, WorkStartedInAFrameCompletesInALaterOne) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    EXPECT_EQ(queue.Drain(), 0u) << "never in the frame that posted it";
    MainThreadQueue::Ticket started = queue.Now();
    std::thread worker([&] { queue.Post([&] { ran.push_back(2); }, started); });
    worker.join();
    queue.Post([&] {
        ran.push_back(3);
        queue.Post([&] { ran.push_back(4); });  // posted while draining: waits for a later drain
    });
    // Tasks 2 and 3 were posted after the first Drain, so this one runs task 1 alone. Task 4 is
    // posted during the third drain, so it skips the fourth and runs in the fifth.
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

TEST(MainThreadQueue, AThrowingTaskEndsOnlyItself) {
    MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("bad completion"); });
    queue.Post([&] { after = true; });
    queue.Drain();
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_TRUE(after);
}

}  // namespace
}  // namespace jv
