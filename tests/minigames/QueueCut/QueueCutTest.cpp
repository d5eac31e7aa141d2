/*
 * Plays small QueueCut levels and checks the order of the queue, the progress rate and the single
 * result. A test sets the numbers with Build, lets time pass with Frames, Seconds or RunUntil, and
 * moves the player with OnSelect (out into the lane) and OnRelease (back into the queue).
 * QueueOrders then lists the slots from the front, with the player's slot negated, so {1, -2} is a
 * guest in slot 1 and the player in slot 2. A test that needs a second level calls TearDown and
 * SetUp itself before it builds again.
 */
#include "minigames/QueueCut/QueueCutFixture.h"

namespace queuecut_test {
namespace {

constexpr float kNoSteps = 1000.0f;  // a queue interval that never comes within a test

TEST_F(QueueCutFixture, WaitingWinsWhenTheSeatsLastAndLosesExactlyAtZeroSeats) {
    Build({.guests = 4, .seats = 5});
    RunUntil(10.0f, [&] { return _finished != 0; });
    EXPECT_EQ(_finished, 1);
    EXPECT_FLOAT_EQ(_queue->MaxReachedRate(), 1.0f);
    Seconds(3.0f);
    EXPECT_EQ(_finishCount, 1);

    TearDown();
    SetUp();
    // Both counters still hold the first level's win. Left at 1, _finished would end the next
    // RunUntil before the queue had moved.
    _finished = _finishCount = 0;
    Build({.guests = 6, .seats = 3});
    RunUntil(10.0f, [&] { return _finished != 0; });
    EXPECT_EQ(_finished, -1);
    EXPECT_EQ(_queue->Seat().LeftSeatCount(), 0);
    Seconds(5.0f);
    EXPECT_EQ(_finishCount, 1);
    EXPECT_EQ(_queue->Seat().LeftSeatCount(), 0) << "the queue went on after the loss";
}

TEST(SeatManagerFormat, ShowsAtLeastTwoDigits) {
    EXPECT_EQ(SeatManager::Format(9), "09");
    EXPECT_EQ(SeatManager::Format(0), "00");
    EXPECT_EQ(SeatManager::Format(12), "12");
}

// 120 frames are two seconds, so an interval of 0.5 s gives four steps: six in the queue less four
// leaves two. The order is checked after each frame, so a fault between two steps shows too.
TEST_F(QueueCutFixture, BoardingKeepsTheQueueInSlotOrder) {
    Build({.guests = 6, .seats = 10, .interval = 0.5f});
    for (int frame = 0; frame < 60 * 2; ++frame) {
        Frames(1);
        ExpectQueueSound();
    }
    EXPECT_EQ(QueueOrders(), (std::vector<int>{1, -2})) << "after four steps";
}

TEST_F(QueueCutFixture, SteppingOutClosesTheGapBehindUnlessThePlayerWasLast) {
    // The player's order counts from zero while slots count from one: 2 puts the player in slot 3,
    // listed as -3.
    Build({.guests = 6, .playerQueueOrder = 2, .interval = kNoSteps, .runSpeed = 0.5f});
    ASSERT_EQ(QueueOrders(), (std::vector<int>{1, 2, -3, 4, 5, 6}));
    Frames(15);
    _player->OnSelect();
    Seconds(0.6f);
    EXPECT_EQ(QueueOrders(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(_player->IsRunning());

    TearDown();
    SetUp();
    Build({.guests = 6, .interval = kNoSteps});
    Frames(15);
    _player->OnSelect();
    Seconds(0.6f);
    EXPECT_EQ(QueueOrders(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Slot n stands at z = n - 0.5. Released at about 3.2, the player is nearest to slot 4 (3.5), so
// the guests who had closed up into 4 and 5 move to 5 and 6. From slot 6 to slot 4 is two places
// of six, hence the rate of 2/6.
TEST_F(QueueCutFixture, SqueezingInTakesTheSlotLevelWithThePlayerAndPushesTheRestBack) {
    Build({.guests = 6, .interval = kNoSteps});
    Frames(15);
    _player->OnSelect();
    RunUntil(3.0f, [&] { return _player->GetObject().Position().z <= 3.2f; });
    _player->OnRelease();
    Seconds(0.5f);
    EXPECT_EQ(QueueOrders(), (std::vector<int>{1, 2, 3, -4, 5, 6}));
    EXPECT_NEAR(_player->GetObject().Position().z, 3.5f, 1e-3f);
    EXPECT_NEAR(_player->GetObject().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(_queue->MaxReachedRate(), 2.0f / 6.0f, 1e-5f);
}

TEST_F(QueueCutFixture, APushBackAtTheSameOrderTwiceRunsOnce) {
    Build({.guests = 6, .interval = kNoSteps});
    _queue->MoveBackwardFromOrder(2);
    _queue->MoveBackwardFromOrder(2);
    Seconds(0.5f);
    // The guests from slot 2 moved one place; the one in the last slot (the player) had nowhere to go.
    EXPECT_EQ(QueueOrders(), (std::vector<int>{1, 3, 4, 5, 6, -6}));
}

TEST_F(QueueCutFixture, AReleaseBeforeTheStepOutEndsReturnsToTheOwnSlot) {
    Build({.guests = 6, .playerQueueOrder = 3, .interval = kNoSteps});
    Frames(15);
    _player->OnSelect();
    // Three frames are too few for the step out to end, so nobody has closed the gap and slot 4 is
    // still free.
    Frames(3);
    _player->OnRelease();
    Seconds(0.5f);
    EXPECT_EQ(QueueOrders(), (std::vector<int>{1, 2, 3, -4, 5, 6}));
    EXPECT_NEAR(_player->GetObject().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(_player->GetObject().Position().z, 3.5f, 1e-3f);
}

TEST_F(QueueCutFixture, SqueezingInBehindTheLastGuestJoinsTheEndOfTheQueue) {
    Build({.guests = 6, .seats = 20, .interval = 0.5f, .runSpeed = 0.05f});
    Frames(15);
    _player->OnSelect();
    Seconds(1.9f);  // three steps while the player dawdles in the lane
    _player->OnRelease();
    Seconds(0.6f);
    ExpectQueueSound();
    ASSERT_FALSE(_queue->InQueue().empty());
    EXPECT_EQ(_queue->InQueue().back(), _player);
}

// The patrol points lie 0.1 apart and take 50 s, so the guard as good as stands still.
TEST_F(QueueCutFixture, TheGuardCatchesOnlyARunningPlayer) {
    // The guard stands over the player's own slot, then over the lane ahead.
    Build({.guests = 6, .interval = kNoSteps, .patrol = {{0.0f, 0.0f, 5.5f}, {0.0f, 0.0f, 5.4f}}, .patrolTime = 50.0f});
    Seconds(1.5f);
    EXPECT_EQ(QueueOrders().back(), -6) << "a player standing in the queue was caught";

    TearDown();
    SetUp();
    Build({.guests = 6, .interval = kNoSteps, .patrol = {{1.2f, 0.0f, 3.0f}, {1.2f, 0.0f, 2.9f}}, .patrolTime = 50.0f});
    Frames(15);
    _player->OnSelect();
    Seconds(1.0f);
    EXPECT_FALSE(_player->IsRunning()) << "not caught";
    Seconds(2.5f);
    // The gap the player left has closed, so the queue's last slot is ahead of it: it comes back there.
    EXPECT_EQ(QueueOrders(), (std::vector<int>{1, 2, 3, 4, -5, 6}));
    EXPECT_NEAR(_player->GetObject().Position().z, 4.5f, 1e-3f);
    EXPECT_FLOAT_EQ(_queue->MaxReachedRate(), 0.0f) << "a catch moved the progress bar";
}

TEST_F(QueueCutFixture, ACaughtPlayerReturnsToTheQueuesLastSlotWhenTheQueueMovedPast) {
    Build({.guests = 6,
           .playerQueueOrder = 2,
           .seats = 20,
           .interval = 0.45f,
           .patrol = {{1.2f, 0.0f, 1.6f}, {1.2f, 0.0f, 1.5f}},
           .patrolTime = 50.0f});
    Frames(15);
    _player->OnSelect();
    Seconds(5.0f);
    ExpectQueueSound();
    const auto orders = QueueOrders();
    // The size is unsigned: with fewer than two in the queue, size() - 2 would wrap to a huge
    // index.
    ASSERT_GE(orders.size(), 2u);
    EXPECT_LT(orders[orders.size() - 2], 0) << "the player stands in front of the last guest";
    EXPECT_LT(-orders[orders.size() - 2], 3) << "the player came back to a slot ahead of the one it left";
}

TEST_F(QueueCutFixture, RunningToTheFrontWinsWithAFullBar) {
    // With kNoSteps nobody boards, so the win and the full bar come from the run itself.
    Build({.guests = 6, .seats = 20, .interval = kNoSteps});
    Frames(15);
    _player->OnSelect();
    RunUntil(5.0f, [&] { return _finished != 0; });
    EXPECT_EQ(_finished, 1);
    EXPECT_FLOAT_EQ(_queue->MaxReachedRate(), 1.0f);
    Seconds(0.5f);
    ExpectQueueSound();
    EXPECT_EQ(_queue->InQueue().front(), _player);
    EXPECT_EQ(_player->Slot()->Order(), 1);
}

}  // namespace
}  // namespace queuecut_test
