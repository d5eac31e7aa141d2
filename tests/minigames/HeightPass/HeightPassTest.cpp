#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/Effects.h"
#include "art/GuestRig.h"
#include "core/VibrationManager.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Bounds.h"
#include "engine/ui/Text.h"
#include "minigames/HeightPass/HeightPass.h"
#include "minigames/HeightPass/HeightPassInputManager.h"
#include "minigames/HeightPass/HeightPassLevelManager.h"
#include "minigames/HeightPass/HeightPassMinigameManager.h"
#include "minigames/HeightPass/HeightPassQueueManager.h"
#include "minigames/HeightPass/HeightPassersBehaviour.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace height = MiniGames::HeightPass_Minigame;
using height::HeightPassScripts::Choice;
using height::HeightPassScripts::HeightPassersBehaviour;
using height::HeightPassScripts::HeightPassInputManager;
using height::HeightPassScripts::HeightPassLevelManager;
using height::HeightPassScripts::HeightPassMinigameManager;

const GameUnderTest kHeightPass{MiniGameTypes::HeightPass, "F", height::kVariantCount, &height::MiniGameTemplate};
constexpr int kGuests[] = {6, 8, 10};
constexpr int kEndGameScore = 150;

// A variant whose queue is empty: the stage alone, a queue of nobody and the level's rules.
jv::Template EmptyQueueTemplate() {
    using namespace height::HeightPassScripts;
    const jv::Template empty("Empty", [](jv::Object& level) {
        const height::Stage stage = height::BuildStage(level, {});
        auto& queue = level.Add<HeightPassQueueManager>(QueueSettings{});
        level.Add<HeightPassLevelManager>(HeightPassLevelSettings{.camera = stage.camera,
                                                                  .canvas = stage.canvas,
                                                                  .qManager = &queue,
                                                                  .inputManager = stage.input,
                                                                  .meter = stage.meter,
                                                                  .heightMeter = stage.heightMeter,
                                                                  .acceptedOutPos = stage.acceptedOut,
                                                                  .rejectedOutPos = stage.rejectedOut});
    });
    return jv::Template(
        "HeightPass",
        [empty](jv::Object& root) {
            MiniGameManagerSettings base{.gameType = MiniGameTypes::HeightPass};
            root.Add<HeightPassMinigameManager>(std::move(base), HeightPassSettings{.levels = {empty}});
        },
        false);
}

class HeightPassFlow : public MiniGameFlow {
protected:
    // Counts the scores the running mini-game reports from now on.
    void CountScores() {
        MiniGameSystemManager::MiniGameScored.Subscribe(*game_,
                                                        [this](int32_t amount, const auto&) { scored += amount; });
    }
    int scored = 0;

    HeightPassLevelManager* Level() const {
        auto* game = dynamic_cast<HeightPassMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        return game ? game->CurrentLevel() : nullptr;
    }
};

TEST(HeightPassInput, OnlyTheReleasePositionDecides) {
    constexpr int kWidth = 1080;  // middle 540, undecided strictly between 440 and 640
    const std::pair<float, Choice> cases[] = {
        {440.0f, Choice::Reject}, {440.5f, Choice::None},    {540.0f, Choice::None},  {639.5f, Choice::None},
        {640.0f, Choice::Accept}, {1000.0f, Choice::Accept}, {20.0f, Choice::Reject},
    };
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(HeightPassInputManager::Decide(x, kWidth), expected) << x;
    }
    EXPECT_EQ(HeightPassInputManager::Decide(540.0f, 1081), Choice::None);  // the middle is rounded down
    EXPECT_EQ(HeightPassInputManager::Decide(440.0f, 1081), Choice::Reject);
}

TEST_F(HeightPassFlow, APersonLetsTheTallInAndWinsEveryVariantOnEverySeed) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        Build(kHeightPass, seed);
        CountScores();
        for (int variant = 0; variant < kHeightPass.variants; ++variant) {
            SCOPED_TRACE(variant);
            scored = 0;
            ASSERT_EQ(PlayLevel("HeightPass", playtest::Goal::Win, 90.0), Result::Won);
            const double played = seconds - levelStart;
            std::printf("seed %d variant %d won in %.1f s\n", static_cast<int>(seed), variant, played);
            if (variant == 0) {
                EXPECT_GE(played, 10.0);
                EXPECT_LE(played, 45.0);
            }
            const int guests = kGuests[variant];
            EXPECT_EQ(scored, guests * HeightPassMinigameManager::kRightDecisionScore + kEndGameScore);
            EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
            NextLevel();
        }
        EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
        TearDown();
    }
}

// Every decision wrong: no decision scores, the camera shakes and the screen flashes red, each guest still
// counts as a stage, the haptic follows the choice (a wrong accept buzzes Success, a wrong reject
// Failure), and the level still ends in success.
TEST_F(HeightPassFlow, WrongDecisionsScoreNothingButTheLevelIsStillWon) {
    jv::RecordingHaptics haptics;
    VibrationManager::SetHaptics(&haptics);
    Build(kHeightPass);
    CountScores();
    int wrong = 0;
    bool flashed = false;
    bool subscribed = false;
    auto player = playtest::FindPlayer("HeightPass")->make(playtest::Goal::Lose, 0);
    while (result == Result::Running && seconds < 90.0) {
        if (HeightPassLevelManager* level = Level(); level && !subscribed) {
            level->OnStageComplete.Subscribe(*level, [&wrong](bool right) { wrong += right ? 0 : 1; });
            subscribed = true;
        }
        if (playtest::PlayerView(*scene, seconds).Find("RedFlash")) {
            flashed = true;
        }
        player->Play(playtest::PlayerView(*scene, seconds), *finger);
        finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
        Frame();
    }
    VibrationManager::SetHaptics(nullptr);
    EXPECT_EQ(result, Result::Won);
    EXPECT_EQ(wrong, kGuests[0]);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(scored, kEndGameScore);
    int successes = 0;
    int failures = 0;
    for (const auto& record : haptics.Records()) {
        successes += record.pulse.kind == ToInt(VibrationTypes::Success) ? 1 : 0;
        failures += record.pulse.kind == ToInt(VibrationTypes::Failure) ? 1 : 0;
    }
    EXPECT_GE(successes, 2);  // at least one wrong accept, and the finish
    EXPECT_GE(failures, 1);
}

// The guest cheers whenever let in (the rules' trigger), but only a right decision is celebrated: confetti
// and a green word; a wrong one gets no confetti and a word that says what was missed.
TEST_F(HeightPassFlow, OnlyARightDecisionIsCelebrated) {
    for (const playtest::Goal goal : {playtest::Goal::Win, playtest::Goal::Lose}) {
        const bool right = goal == playtest::Goal::Win;
        SCOPED_TRACE(right);
        Build(kHeightPass);
        auto player = playtest::FindPlayer("HeightPass")->make(goal, 0);
        int decisions = 0;
        bool subscribed = false;
        bool celebrated = false;
        while (result == Result::Running && seconds < 30.0 && decisions < 2) {
            HeightPassLevelManager* level = Level();
            if (level && !subscribed) {
                level->OnStageComplete.Subscribe(*level, [&decisions](bool) { ++decisions; });
                subscribed = true;
            }
            if (level) {
                celebrated = celebrated || level->GetObject().Find("Confetti")->Get<art::Effect>()->Playing();
            }
            player->Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
            Frame();
        }
        ASSERT_EQ(decisions, 2);
        EXPECT_EQ(celebrated, right);
        const std::string said = Level()->GetObject().Find("Canvas/Verdict")->Get<jv::Text>()->text;
        EXPECT_EQ(said.rfind("OOPS!", 0) == 0, !right) << said;
        TearDown();
    }
}

// The nearest distance between a point and the segment from `a` to `b`.
float DistanceToSegment(jv::vec3 point, jv::vec3 a, jv::vec3 b) {
    const jv::vec3 along = b - a;
    const float squared = glm::dot(along, along);
    if (squared == 0.0f) {  // the gauge shrunk to nothing between guests
        return glm::length(point - a);
    }
    const float t = std::clamp(glm::dot(point - a, along) / squared, 0.0f, 1.0f);
    return glm::length(point - (a + t * along));
}

// A guest's head with its hair, as a ball in the guest's own metres (before the look's width and the
// guest's scale): the widest part of a body, and the only one at a gauge's height. Its centre lies the
// crown's height (art::GuestCrownHeight) under the head's top socket, which follows the head as the clips
// move it.
constexpr float kHeadRadius = 0.45f;

// Every guest walks up to the gauge, is measured and walks off, and the others wait in the queue, without
// the striped arm ever passing through a head: whichever way the decisions go (right ones send tall guests
// to the gate and short ones back to the park, wrong ones the other way round), on every variant, while the
// arm and the star at its end slide out and back.
TEST_F(HeightPassFlow, NoGuestEverPassesThroughTheMeasuringArm) {
    for (const playtest::Goal goal : {playtest::Goal::Win, playtest::Goal::Lose}) {
        SCOPED_TRACE(goal == playtest::Goal::Win ? "right decisions" : "wrong decisions");
        Build(kHeightPass);
        for (int variant = 0; variant < kHeightPass.variants; ++variant) {
            SCOPED_TRACE(variant);
            auto player = playtest::FindPlayer("HeightPass")->make(goal, 0);
            result = Result::Running;
            int checkedFrames = 0;
            float closest = 1e9f;
            const double start = seconds;
            while (result == Result::Running && seconds - start < 90.0) {
                if (HeightPassLevelManager* level = Level()) {
                    const jv::Object& arm = *level->GetObject().Find("HeightMeter/Arm");
                    const jv::Bounds reach = arm.Get<jv::MeshRenderer>()->mesh->LocalBounds();
                    const jv::vec3 hinge = arm.TransformPoint({reach.max.x, 0.0f, 0.0f});
                    const jv::vec3 tip = arm.TransformPoint({reach.min.x, 0.0f, 0.0f});
                    const float armRadius = reach.Extents().z * arm.LossyScale().z;
                    const jv::Object& star = *level->GetObject().Find("HeightMeter/ArmTip");
                    const float starRadius =
                        star.Get<jv::MeshRenderer>()->mesh->LocalBounds().Extents().x * star.LossyScale().x;
                    for (const auto* guest : level->GetObject().GetAllInChildren<HeightPassersBehaviour>()) {
                        const jv::Object& body = guest->GetObject();
                        const art::GuestRig& rig = *body.Get<art::GuestRig>();
                        const jv::Object& top = *rig.Socket(art::GuestSocket::HeadTop);
                        const jv::vec3 head =
                            top.TransformPoint({0.0f, -art::GuestCrownHeight(rig.Look()) * rig.Look().height, 0.0f});
                        const float radius = kHeadRadius * rig.Look().width * body.LocalScale().x;
                        const float gap = std::min(DistanceToSegment(head, hinge, tip) - armRadius,
                                                   glm::distance(head, star.Position()) - starRadius) -
                                          radius;
                        closest = std::min(closest, gap);
                        ASSERT_GT(gap, 0.0f) << body.Name() << " at " << seconds - start << " s";
                    }
                    ++checkedFrames;
                }
                player->Play(playtest::PlayerView(*scene, seconds), *finger);
                finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
                Frame();
            }
            ASSERT_EQ(result, Result::Won);
            EXPECT_GT(checkedFrames, 600);
            std::printf("closest the arm came to a head: %.2f m\n", closest);
            NextLevel();
        }
        TearDown();
    }
}

TEST_F(HeightPassFlow, IdleLeavesTheFirstGuestWaitingUnderTheGauge) {
    Build(kHeightPass);
    EXPECT_EQ(PlayLevel("HeightPass", playtest::Goal::Idle, 30.0), Result::Running);
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level()->CurrentPasser(), nullptr);
    EXPECT_EQ(Level()->PassedCustomerCount(), 0);
}

TEST_F(HeightPassFlow, AReleaseInTheMiddleDecidesNothingAndTheGuestWaits) {
    Build(kHeightPass);
    PlayLevel("HeightPass", playtest::Goal::Idle, 3.0);
    ASSERT_NE(Level(), nullptr);
    finger->Press({300.0f, 900.0f});
    finger->MoveTo({900.0f, 900.0f});
    finger->MoveTo({560.0f, 900.0f});
    finger->Release();
    PlayLevel("HeightPass", playtest::Goal::Idle, 3.0);
    EXPECT_EQ(Level()->PassedCustomerCount(), 0);
    EXPECT_FLOAT_EQ(Level()->AcceptIndicator().ArrowAlpha(), 0.0f);
    EXPECT_EQ(result, Result::Running);
}

TEST_F(HeightPassFlow, AnEmptyQueueFinishesWithSuccessAtOnce) {
    Build({MiniGameTypes::HeightPass, "F", 1, &EmptyQueueTemplate});
    CountScores();
    EXPECT_EQ(PlayLevel("HeightPass", playtest::Goal::Idle, 5.0), Result::Won);
    EXPECT_LT(seconds - levelStart, 3.0);
    EXPECT_EQ(scored, 0);
}

}  // namespace
}  // namespace minigametest
