// What a new player sees of EnergyDrink at each screen shape: the pointing hand beside its hint, never on
// it nor in the banner, through its whole slide; and, across the first press and the pour, a camera that
// glides rather than jumps and keeps the front customer whole on screen.

#include <gtest/gtest.h>

#include <cmath>

#include "art/GuestRig.h"
#include "art/widgets/Widgets.h"
#include "engine/base/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "minigames/EnergyDrink/CupBehaviour.h"
#include "minigames/EnergyDrink/CustomerBehaviour.h"
#include "minigames/EnergyDrink/EnergyDrink.h"
#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"
#include "minigames/EnergyDrink/EnergyDrinkMinigameManager.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace drink = MiniGames::EnergyDrink_Minigame;
using namespace drink::EnergyDrinkScripts;

const GameUnderTest kEnergyDrink{MiniGameTypes::EnergyDrink, "D", drink::kVariantCount, &drink::MiniGameTemplate};

constexpr glm::ivec2 kShapes[] = {{450, 1050}, {540, 960}, {720, 960}};  // 9:21, 9:16, 3:4

std::string Named(glm::ivec2 shape) {
    return std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

bool Overlap(const jv::UiRect& a, const jv::UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class EnergyDrinkTeaching : public MiniGameFlow {
protected:
    void TearDown() override {
        MiniGameFlow::TearDown();
        jv::Screen::SetWindowSize({1080, 1920});
    }

    EnergyDrinkMinigameManager* StartAt(glm::ivec2 shape) {
        jv::Screen::SetWindowSize(shape);
        Build(kEnergyDrink);
        WaitForTheGame();
        return dynamic_cast<EnergyDrinkMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
    }

    void PlayFrame(playtest::ScriptedPlayer& player) {
        player.Play(playtest::PlayerView(*scene, seconds), *finger);
        finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
        Frame();
    }
};

TEST_F(EnergyDrinkTeaching, TheHandKeepsClearOfItsHintAndTheBannerAtEveryShape) {
    constexpr double kLongerThanASlideThereAndBack = 2.5;  // seconds
    for (const glm::ivec2 shape : kShapes) {
        SCOPED_TRACE(Named(shape));
        ASSERT_NE(StartAt(shape), nullptr);
        const jv::Object* hand = playtest::PlayerView(*scene, seconds).Find("Hand");
        const jv::Object* hint = playtest::PlayerView(*scene, seconds).Find("Hint");
        ASSERT_TRUE(hand && hint);
        const jv::UiRect room{{0.0f, art::kBannerHeight},
                              {jv::Screen::Width(), jv::Screen::Height() - art::kPanelHeight}};
        int checked = 0;
        for (const double end = seconds + kLongerThanASlideThereAndBack; seconds < end;) {
            Frame();
            ASSERT_TRUE(hand->ActiveInHierarchy());
            const jv::UiRect handRect = hand->Get<jv::RectTransform>()->ScreenRect();
            const jv::UiRect hintRect = hint->Get<jv::RectTransform>()->ScreenRect();
            ASSERT_FALSE(Overlap(handRect, hintRect)) << "at " << seconds << " s the hand reaches down to "
                                                      << handRect.min.y << ", the hint up to " << hintRect.max.y;
            ASSERT_EQ(handRect.Intersect(room).Size(), handRect.Size())
                << "at " << seconds << " s the hand spans " << handRect.min.x << "," << handRect.min.y << " to "
                << handRect.max.x << "," << handRect.max.y;
            ++checked;
        }
        EXPECT_GT(checked, 120);
        TearDown();
    }
}

// The front customer's head, as a ball round the middle of the head.
struct Head {
    jv::vec3 centre;
    float radius;
};

Head HeadOf(const CustomerBehaviour& customer) {
    constexpr float kHeadRadius = 0.40f;  // of a guest at scale 1, across
    const art::GuestRig& rig = *customer.Animator();
    const jv::Object& top = *rig.Socket(art::GuestSocket::HeadTop);
    const float radius = kHeadRadius * rig.GetObject().LossyScale().x;
    return {top.Position() - radius * jv::kUp, radius};
}

// Through the first order, from before the press to after the camera has come back from the pour: each
// frame the camera moves and turns by no more than a glide does, and the front customer's head stays
// whole on screen until the customer, served, walks off.
TEST_F(EnergyDrinkTeaching, TheCameraGlidesAndKeepsTheCustomerInViewThroughTheFirstOrder) {
    constexpr float kMostMetresAFrame = 0.08f;  // world metres: a move across the stand in a quarter second is 0.13
    constexpr float kMostDegreesAFrame = 0.5f;
    constexpr double kFirstOrder = 4.0;  // seconds: press, close-up, pour and the camera back
    for (const glm::ivec2 shape : kShapes) {
        SCOPED_TRACE(Named(shape));
        EnergyDrinkMinigameManager* game = StartAt(shape);
        ASSERT_NE(game, nullptr);
        const jv::Camera& camera = *game->MiniGameCamera();
        const jv::Object& eye = camera.GetObject();
        const CustomerBehaviour& customer = *game->Gameplay()->CurrentCustomer();
        auto player = playtest::FindPlayer("EnergyDrink")->make(playtest::Goal::Win, 0);
        jv::vec3 lastAt = eye.Position();
        jv::vec3 lastForward = eye.Forward();
        float travelled = 0.0f;
        int watched = 0;
        for (const double end = seconds + kFirstOrder; seconds < end;) {
            PlayFrame(*player);
            const float step = glm::distance(eye.Position(), lastAt);
            const float turn = glm::degrees(std::acos(std::min(1.0f, glm::dot(eye.Forward(), lastForward))));
            ASSERT_LE(step, kMostMetresAFrame) << "at " << seconds << " s";
            ASSERT_LE(turn, kMostDegreesAFrame) << "at " << seconds << " s";
            travelled += step;
            lastAt = eye.Position();
            lastForward = eye.Forward();
            if (game->Gameplay()->CustomerPassedCount() > 0) {
                continue;  // served, the customer walks off
            }
            ++watched;
            const Head head = HeadOf(customer);
            const jv::vec3 sideways = head.radius * eye.Right();
            const float left = camera.WorldToScreenPoint(head.centre - sideways).x;
            const float right = camera.WorldToScreenPoint(head.centre + sideways).x;
            ASSERT_GE(left, 0.0f) << "at " << seconds << " s";
            ASSERT_LE(right, jv::Screen::Width()) << "at " << seconds << " s";
        }
        EXPECT_GT(travelled, 0.2f) << "the camera came close and went back";
        EXPECT_GE(game->Gameplay()->CustomerPassedCount(), 1);
        EXPECT_GT(watched, 60);
        TearDown();
    }
}

}  // namespace
}  // namespace minigametest
