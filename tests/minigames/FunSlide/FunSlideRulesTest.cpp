// FunSlide's rules on a running race: lane neighbours, swipes during a lane change and at the edge, a
// rival that turns at the edge, and a boost that wears off.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/input/EventSystem.h"
#include "minigames/FunSlide/FunSlide.h"
#include "minigames/FunSlide/FunSlideEnemyController.h"
#include "minigames/FunSlide/FunSlideLevelManager.h"
#include "minigames/FunSlide/FunSlideMinigameManager.h"
#include "minigames/FunSlide/FunSlidePath.h"
#include "minigames/FunSlide/FunSlidePlayerController.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace slide = MiniGames::FunSlide_Minigame;
using namespace slide::FunSlideScripts;

const GameUnderTest kFunSlide{MiniGameTypes::FunSlide, "AA", slide::kVariantCount, &slide::MiniGameTemplate};

class FunSlideRules : public MiniGameFlow {
protected:
    void SetUp() override {
        Build(kFunSlide);
        for (int frame = 0; frame < 600 && !MiniGameSystemManager::CurrentMiniGameManager(); ++frame) {
            Frame();
        }
        auto* game = dynamic_cast<FunSlideMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        ASSERT_NE(game, nullptr);
        level = game->CurrentLevel();
        player = dynamic_cast<FunSlidePlayerController*>(level->Players().front());
        ASSERT_NE(player, nullptr);
    }

    void Touch(jv::vec2 at) {
        jv::EventSystem::Instance().PointerDown(0, at);
        Frames(1);
        jv::EventSystem::Instance().PointerUp(0, at);
        Frames(1);
    }
    // One quick sideways drag: each of its moves passes the swipe threshold.
    void Swipe(float pixels) {
        constexpr jv::vec2 kFrom{540.0f, 800.0f};
        auto& events = jv::EventSystem::Instance();
        events.PointerDown(0, kFrom);
        Frames(1);
        for (int step = 1; step <= 3; ++step) {
            events.PointerMove(0, kFrom + jv::vec2(pixels * static_cast<float>(step) / 3.0f, 0.0f));
            Frames(1);
        }
        events.PointerUp(0, kFrom + jv::vec2(pixels, 0.0f));
        Frames(1);
    }

    FunSlideLevelManager* level = nullptr;
    FunSlidePlayerController* player = nullptr;
};

TEST_F(FunSlideRules, LanesKnowTheirNeighboursInListOrder) {
    Touch({540.0f, 1000.0f});
    const FunSlidePath* middle = player->CurrentPath();
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->Location, 2);
    ASSERT_NE(middle->LeftSlide, nullptr);
    ASSERT_NE(middle->RightSlide, nullptr);
    EXPECT_EQ(middle->LeftSlide->Location, 3);
    EXPECT_EQ(middle->RightSlide->Location, 1);
    EXPECT_EQ(middle->RightSlide->RightSlide, nullptr);
    EXPECT_EQ(middle->LeftSlide->GetNeighbour(Direction::Left), nullptr);
}

TEST_F(FunSlideRules, ASwipeDuringALaneChangeAndOneAtTheEdgeDoNothing) {
    Touch({540.0f, 1000.0f});
    ASSERT_TRUE(level->Started());
    Swipe(150.0f);
    EXPECT_TRUE(player->IsMoving);
    Swipe(150.0f);  // ignored: the first change still runs
    Frames(40);
    EXPECT_FALSE(player->IsMoving);
    EXPECT_EQ(player->CurrentPath()->Location, 1);  // one lane to the right, the outer one
    Swipe(150.0f);                                  // no lane further right
    EXPECT_FALSE(player->IsMoving);
    EXPECT_EQ(player->CurrentPath()->Location, 1);
}

// Rivals change lanes at random every second or two; at an edge they turn the other way, so none
// ever rides off the slide or loses its lane.
TEST_F(FunSlideRules, RivalsNeverLeaveTheSlide) {
    Touch({540.0f, 1000.0f});
    float outer = 0.0f;
    for (FunSlidePlayerBase* slider : level->Players()) {
        outer = std::max(outer, std::abs(slider->CurrentPath()->GetObject().Position().x));
    }
    int changes = 0;
    std::map<FunSlidePlayerBase*, int> last;
    for (int frame = 0; frame < 60 * 10 && result == Result::Running; ++frame) {
        Frame();
        for (FunSlidePlayerBase* slider : level->Players()) {
            ASSERT_NE(slider->CurrentPath(), nullptr);
            EXPECT_LE(std::abs(slider->GetObject().Position().x), outer + 0.3f);
            const int lane = slider->CurrentPath()->Location;
            changes += last.count(slider) && last[slider] != lane ? 1 : 0;
            last[slider] = lane;
        }
    }
    EXPECT_GE(changes, 3);
}

// A lane change into a rival riding level with the player bumps the rival to a stop, and the rules let
// the player ride on through it; what is drawn must never show one rider inside another. A tube is
// 1.18 m across and a sitting rider's head about 1 m over its tube's middle: tubes that overlap from above
// must be a tube's thickness apart in height, and a tube over a rider's body must clear the head.
TEST_F(FunSlideRules, NoRiderIsEverSeenInsideAnother) {
    constexpr float kTubeAcross = 1.18f;
    constexpr float kTubeOverBody = 0.59f + 0.35f;  // tube's outer radius and a body's
    constexpr float kTubeThickness = 0.38f;
    constexpr float kRiderHeight = 1.2f;  // the head over the tube's middle, and the upper tube's lower half
    Touch({540.0f, 1000.0f});
    Swipe(150.0f);  // into the rival on the right, level with the player
    int hops = 0;
    for (int frame = 0; frame < 60 * 3 && result == Result::Running; ++frame) {
        Frame();
        const auto& sliders = level->Players();
        for (std::size_t i = 0; i < sliders.size(); ++i) {
            for (std::size_t j = i + 1; j < sliders.size(); ++j) {
                const jv::Object* a = sliders[i]->GetObject().Find("Ride");
                const jv::Object* b = sliders[j]->GetObject().Find("Ride");
                ASSERT_TRUE(a && b);
                const jv::vec3 d = a->Position() - b->Position();
                const float apart = std::hypot(d.x, d.z);
                const float above = std::abs(d.y);
                hops += above > kTubeThickness ? 1 : 0;
                if (apart < kTubeAcross) {
                    EXPECT_GE(above, kTubeThickness) << "frame " << frame << ", " << apart << " m apart";
                }
                if (apart < kTubeOverBody) {
                    EXPECT_GE(above, kRiderHeight) << "frame " << frame << ", " << apart << " m apart";
                }
            }
        }
    }
    EXPECT_GT(hops, 0);  // the two did meet
}

TEST_F(FunSlideRules, ABoostWearsOffToTheDefaultSpeed) {
    Touch({540.0f, 1000.0f});
    const float cruise = player->MoveSpeed();
    player->Boost();
    EXPECT_GT(player->MoveSpeed(), cruise);
    Frames(60 * 2);
    EXPECT_FLOAT_EQ(player->MoveSpeed(), cruise);
}

}  // namespace
}  // namespace minigametest
