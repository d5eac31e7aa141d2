// WaterSlideHandler's rules on a bare level of tiles (no scene content): taps, angles, locking and the
// slide sequence.

#include <gtest/gtest.h>

#include "components/ComponentFixture.h"
#include "core/InputEventHandler.h"
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"
#include "minigames/WaterSlideHandler/WaterPipeLevelBehaviour.h"
#include "minigames/WaterSlideHandler/WaterPipeMinigameManager.h"

namespace componenttest {
namespace {

using namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts;

// Builds levels from bare tiles in code, so each test picks the starting angles itself and steps
// time by hand.
class WaterSlideRules : public ComponentFixture {
protected:
    // `z` is the tile's starting angle in degrees. The two children are empty objects that only
    // fill the dark and light pipe settings.
    PipeCellBehaviour& AddTile(jv::Object& parent, float z) {
        jv::Object& tile = parent.AddChild("Tile");
        tile.SetLocalEuler({0.0f, 0.0f, z});
        jv::Object& dark = tile.AddChild("Dark");
        jv::Object& light = tile.AddChild("Light");
        return tile.Add<PipeCellBehaviour>(PipeCellSettings{.darkPipe = &dark, .lightPipe = &light});
    }

    // The tiles are made first, as children of the level object, because the behaviour takes the
    // finished list with its settings. Tests run one frame before they shuffle.
    WaterPipeLevelBehaviour& AddLevel(std::vector<float> angles) {
        jv::Object& level = scene.CreateObject("Level");
        WaterPipeLevelSettings settings;
        for (float z : angles) {
            settings.allPipes.push_back(&AddTile(level, z));
        }
        return level.Add<WaterPipeLevelBehaviour>(std::move(settings));
    }

    // Press and release come with no time between them, so the caller must let time pass before
    // the turn can be seen.
    void Tap(PipeCellBehaviour& tile) {
        Down(*tile.GetObject().Get<MiniGameSystem::InputEventHandler>());
        Up(*tile.GetObject().Get<MiniGameSystem::InputEventHandler>());
    }

    // Taps the tile each time it is still, until it locks; the number of taps it took.
    int TapsToLock(PipeCellBehaviour& tile) {
        int taps = 0;
        // The limit of 8 ends the loop for a tile that never locks; the caller's expected count
        // then fails.
        while (!tile.IsAngleCorrect && taps < 8) {
            Tap(tile);
            ++taps;
            Seconds(0.4);
        }
        return taps;
    }
};

TEST_F(WaterSlideRules, AnglesRoundHalvesToEvenAndWrap) {
    struct Row {
        float degrees;
        int whole;
    };
    // 90.5 tells the rules apart: rounding halves up would give 91, rounding to even gives 90.
    // 359.7 rounds to 360 and must wrap to 0, and -90 must come out positive.
    for (const Row& row : {Row{89.6f, 90}, Row{90.5f, 90}, Row{91.5f, 92}, Row{359.7f, 0}, Row{360.0f, 0},
                           Row{450.0f, 90}, Row{-90.0f, 270}}) {
        EXPECT_EQ(PipeCellBehaviour::RoundedAngle(row.degrees), row.whole) << row.degrees;
    }
}

TEST_F(WaterSlideRules, TurnedTilesLockAfterTheirTapsEvenWhenTheirAngleWrapsPast360) {
    // 359.99 is there because it rounds to a full turn, which has to count as 0.
    for (float start : {0.0f, 90.0f, 270.0f, 359.99f}) {
        SCOPED_TRACE(start);
        WaterPipeLevelBehaviour& level = AddLevel({start});
        Frames(1);
        level.InitializeAndShuffleLevel(1);
        PipeCellBehaviour& tile = *level.AllPipes()[0];
        // Adding 360 keeps the remainder from going negative: at 0 with a target of 270 the sum is
        // 90, so three quarter turns lead to the target.
        const int off = (tile.CurrentEulerZ - tile.TargetEulerZ + 360) % 360;
        ASSERT_TRUE(off == 90 || off == 180) << off;
        EXPECT_FALSE(tile.IsAngleCorrect);
        // Turns go the same way: 180 off takes two taps, 90 off three.
        EXPECT_EQ(TapsToLock(tile), off == 180 ? 2 : 3);
        EXPECT_TRUE(tile.IsAngleCorrect);
        EXPECT_FALSE(tile.TapOk());
        // The level is removed before the next starting angle, so each pass works with a single
        // level.
        level.GetObject().Destroy();
        scene.RunDestroys();
    }
}

TEST_F(WaterSlideRules, TapsWhileTurningAndOnALockedTileChangeNothing) {
    WaterPipeLevelBehaviour& level = AddLevel({0.0f, 90.0f});
    Frames(1);
    level.InitializeAndShuffleLevel(1);
    PipeCellBehaviour& wrong = *level.ShuffledPipes()[0];
    // With two tiles and one shuffle, the tile that was not shuffled is still at its correct angle
    // and so is locked.
    PipeCellBehaviour& right = *level.AllPipes()[level.AllPipes()[0] == &wrong ? 1 : 0];
    const float startZ = wrong.GetObject().LocalEuler().z;
    Tap(wrong);
    Frames(2);
    Tap(wrong);  // still turning
    Seconds(0.5);
    // One quarter turn in all: the second tap is neither added nor queued, which would have given
    // 180.
    EXPECT_EQ(PipeCellBehaviour::RoundedAngle(wrong.GetObject().LocalEuler().z),
              PipeCellBehaviour::RoundedAngle(startZ + 90.0f));
    const int rightZ = PipeCellBehaviour::RoundedAngle(right.GetObject().LocalEuler().z);
    Tap(right);  // locked: a wiggle and back
    Seconds(0.4);
    EXPECT_EQ(PipeCellBehaviour::RoundedAngle(right.GetObject().LocalEuler().z), rightZ);
    EXPECT_TRUE(right.IsAngleCorrect);
}

TEST_F(WaterSlideRules, MoreShufflesThanTilesTurnEveryTileOnce) {
    WaterPipeLevelBehaviour& level = AddLevel({0.0f, 90.0f, 180.0f});
    Frames(1);
    // Ten are asked for but only three tiles exist; the count must stop at three, with no tile
    // turned twice or back to its right angle.
    level.InitializeAndShuffleLevel(10);
    EXPECT_EQ(level.ShuffledPipes().size(), 3u);
    EXPECT_EQ(level.WrongAngleCountAtStart(), 3);
    for (const PipeCellBehaviour* tile : level.AllPipes()) {
        EXPECT_TRUE(tile->IsShuffled);
    }
    EXPECT_NE(level.TutorialPointPipe, nullptr);
}

TEST_F(WaterSlideRules, TheSlideSequencePulsesEachTileThenEnds) {
    WaterPipeLevelBehaviour& level = AddLevel({0.0f, 0.0f, 0.0f, 0.0f});
    Frames(1);
    bool ended = false;
    level.StartPipeSequence([&] { ended = true; });
    // The checks at 0.9 s and 1.1 s enclose the expected end at 1.0 s.
    Seconds(0.9);
    EXPECT_FALSE(ended);
    Seconds(0.2);
    EXPECT_TRUE(ended) << "four tiles take (4 + 1) x 0.2 s";
}

}  // namespace
}  // namespace componenttest
