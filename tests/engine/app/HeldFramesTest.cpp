// A hold for the drawing programs: until they are ready, frames only read input and draw, and the game
// stands still; the hold ends by itself, and nothing is held where nothing draws.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"

namespace jv {
namespace {

class HeldFrames : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        for (const FramePhase phase : {FramePhase::Input, FramePhase::PhysicsStep, FramePhase::Frame, FramePhase::Draw,
                                       FramePhase::EndOfFrame, FramePhase::Destroy}) {
            Engine::AddFrameWork(phase, "record", [this, phase] { ran += Letter(phase); });
        }
        Engine::SetDrawing(true);
        Engine::SetProgramsReadyCheck([this] { return ready; });
    }
    void TearDown() override {
        Engine::Reset();
        Engine::SetDrawing(true);
    }

    static char Letter(FramePhase phase) {
        switch (phase) {
            case FramePhase::Draw:
                return 'D';
            case FramePhase::Frame:
                return 'F';
            default:
                return '.';
        }
    }

    // One frame as the application runs it: a held one, or the game's.
    void RunFrame() {
        if (Engine::Held()) {
            Engine::RunHeldFrame();
        } else {
            Engine::RunFrame();
        }
        ran += '|';
    }

    bool ready = false;
    std::string ran;
};

TEST_F(HeldFrames, UntilTheProgramsAreReadyFramesOnlyDrawAndStillCount) {
    RunFrame();
    EXPECT_EQ(ran, "..FD..|") << "no hold before one is asked for, ready or not";
    Engine::HoldUntilProgramsReady();
    ran.clear();
    RunFrame();
    RunFrame();
    EXPECT_EQ(ran, ".D|.D|") << "a held frame reads input, for what stands over the game, and draws";
    EXPECT_EQ(Engine::FrameCount(), 3) << "held frames are frames of the loop";
    bool stoodStill = false;
    Engine::AddFrameWork(FramePhase::Input, "stands still", [&stoodStill] { stoodStill = Engine::GameStandsStill(); });
    RunFrame();
    EXPECT_TRUE(stoodStill) << "input in a held frame reaches only what takes input while frozen";
    EXPECT_FALSE(Engine::InHeldFrame());
    ready = true;
    ran.clear();
    RunFrame();
    RunFrame();
    EXPECT_EQ(ran, "..FD..|..FD..|") << "the hold ends by itself once they are ready";
    EXPECT_FALSE(stoodStill) << "the game's own frames take input as ever";
    ready = false;
    EXPECT_FALSE(Engine::Held()) << "an ended hold does not come back";
}

TEST_F(HeldFrames, NothingIsHeldWhereNothingDraws) {
    Engine::SetDrawing(false);
    Engine::HoldUntilProgramsReady();
    EXPECT_FALSE(Engine::Held());
    RunFrame();
    EXPECT_EQ(ran, "..F..|");
}

}  // namespace
}  // namespace jv
