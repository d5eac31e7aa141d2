// GetReady in the real level flow, played by its scripted player with a person's limits, and pictures of
// the first template while it is won.

#include <array>
#include <string>
#include <vector>

#include "art/FitWidth.h"
#include "core/GameDataManager.h"
#include "engine/base/Screen.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "minigames/GetReady/ForbiddenItem.h"
#include "minigames/GetReady/GetReady.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"

namespace minigametest {
namespace {

namespace getready = MiniGames::GetReady_Minigame;

const GameUnderTest kGetReady{MiniGameTypes::GetReady, "S", 3, &getready::MiniGameTemplate};

class GetReadyFlow : public MiniGameFlow {
protected:
    static constexpr float kAim = 20.0f;  // game pixels: a finger's largest miss

    struct ShownItem {
        jv::UiRect whole;  // the model's bounds, a balloon's string included
        jv::UiRect tap;    // round the middle of the ball that taps find, as far as a finger misses
        bool onHead = false;
    };

    // Where the rider at the counter shows the items it still carries, through the booth's camera, in game
    // pixels (y up).
    static std::vector<ShownItem> ItemsOnScreen(const playtest::PlayerView& view) {
        const jv::Object* rider = view.Find("RiderModel");
        const jv::Object* body = rider ? rider->Find("Rig") : nullptr;
        const jv::Object* stall = view.Find("Stall");
        const jv::Object* lens = stall ? stall->Find("Camera") : nullptr;
        std::vector<ShownItem> shown;
        if (!body || !lens) {
            return shown;
        }
        const jv::Camera& camera = *lens->Get<jv::Camera>();
        for (std::size_t i = 0; i < body->ChildCount(); ++i) {
            const jv::Object& socket = body->Child(i);
            for (std::size_t j = 0; j < socket.ChildCount(); ++j) {
                const jv::Object& item = socket.Child(j);
                const auto* forbidden = item.Get<getready::GetReadyScripts::ForbiddenItem>();
                const auto* ball = item.Get<jv::SphereCollider>();
                const jv::Object* model = item.Find("Model");
                const jv::MeshRenderer* shape = model ? model->Get<jv::MeshRenderer>() : nullptr;
                if (!forbidden || forbidden->ItemFound() || !shape || !ball) {
                    continue;
                }
                const glm::vec2 aim(camera.WorldToScreenPoint(item.TransformPoint(ball->Center())));
                shown.push_back({.whole = OnScreen(camera, *model, shape->mesh->LocalBounds()),
                                 .tap = {aim - glm::vec2(kAim), aim + glm::vec2(kAim)},
                                 .onHead = socket.Name() == "HeadTop"});
            }
        }
        return shown;
    }

    static jv::UiRect OnScreen(const jv::Camera& camera, const jv::Object& model, const jv::Bounds& box) {
        jv::UiRect rect{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (int corner = 0; corner < 8; ++corner) {
            const jv::vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                 corner & 4 ? box.max.z : box.min.z};
            const glm::vec2 at(camera.WorldToScreenPoint(model.TransformPoint(local)));
            rect.min = glm::min(rect.min, at);
            rect.max = glm::max(rect.max, at);
        }
        return rect;
    }

    static bool Overlap(const jv::UiRect& a, const jv::UiRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_F(GetReadyFlow, APersonWinsEveryTemplateOnEverySeed) {
    WinEveryVariantOnSeeds(kGetReady, "GetReady", 90.0, true);
}

TEST_F(GetReadyFlow, StoppingAfterTheFirstFindRunsOutOfTime) {
    Build(kGetReady);
    for (int variant = 0; variant < kGetReady.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("GetReady", playtest::Goal::Lose, 60.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(GetReadyFlow, IdleNeverStartsTheCountdown) {
    Build(kGetReady);
    EXPECT_EQ(PlayLevel("GetReady", playtest::Goal::Idle, 40.0), Result::Running);
}

// Every template played through: while the checklist asks for a rider's items, whatever it wears on its head
// (a balloon tied there included) shows whole below the panel and clear of the checklist card, and the things
// in its hands and on its back can be tapped clear of both, at 9:21, 9:16 and 3:4.
TEST_F(GetReadyFlow, EveryItemShowsBelowThePanelAndClearOfTheChecklist) {
    constexpr float kPanelHeight = 280.0f;  // game pixels at the top kept by the panel
    constexpr std::array<glm::ivec2, 3> kShapes{{{450, 1050}, {540, 960}, {720, 960}}};
    constexpr double kLimit = 90.0;
    Build(kGetReady);
    for (int variant = 0; variant < kGetReady.variants; ++variant) {
        SCOPED_TRACE(variant);
        auto player = playtest::FindPlayer("GetReady")->make(playtest::Goal::Win, 0);
        result = Result::Running;
        const double start = seconds;
        int checked = 0;
        while (result == Result::Running && seconds - start < kLimit) {
            const playtest::PlayerView view(*scene, seconds);
            const jv::Object* card = view.Find("Checklist");
            if (card && card->LocalScale().x > 0.99f && !ItemsOnScreen(view).empty()) {
                for (const glm::ivec2 shape : kShapes) {
                    SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y) + " at " +
                                 std::to_string(seconds - start) + " s");
                    jv::Screen::SetWindowSize(shape);
                    art::FitWidth::FitAll();
                    const jv::UiRect list = card->Get<jv::RectTransform>()->ScreenRect();
                    for (const ShownItem& item : ItemsOnScreen(view)) {
                        const jv::UiRect& seen = item.onHead ? item.whole : item.tap;
                        ASSERT_LT(seen.max.y, jv::Screen::Size().y - kPanelHeight) << "head " << item.onHead;
                        ASSERT_FALSE(Overlap(seen, list))
                            << "head " << item.onHead << ": " << seen.min.y << " to " << seen.max.y << " against "
                            << list.min.y << " to " << list.max.y;
                    }
                }
                jv::Screen::SetWindowSize({1080, 1920});
                art::FitWidth::FitAll();
                ++checked;
            }
            player->Play(view, *finger);
            finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
            Frame();
        }
        EXPECT_EQ(result, Result::Won);
        EXPECT_GT(checked, 0);
        NextLevel();
    }
}

// The offer of rewarded item 1 shows the travellers' template as a picture that the emoji font can draw.
TEST_F(GetReadyFlow, TheOfferShowsTheTravellers) {
    Build(kGetReady);
    PlayLevel("GetReady", playtest::Goal::Idle, 1.0);
    const MiniGameManager* game = MiniGameSystemManager::CurrentMiniGameManager();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->RewardedObjectSprites(), std::vector<std::string>{getready::kTravellersPicture});
    EXPECT_TRUE(jv::Font::Emoji()->Has(jv::DecodeUtf8(getready::kTravellersPicture).front()));
}

TEST_F(GetReadyFlow, Pictures) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGetReady);
    ShootRun(shooter, "GetReady", playtest::Goal::Win,
             {
                 {0.1, "getready-start", true},
                 {2.2, "getready-play-1"},
                 {4.0, "getready-play-2", true},
                 {7.5, "getready-play-3"},
                 {11.0, "getready-play-4"},
                 {60.0, "getready-won", true},
             });
}

}  // namespace
}  // namespace minigametest
