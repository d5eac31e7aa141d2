#include <gtest/gtest.h>

#include <cmath>

#include "art/GuestRagdoll.h"
#include "core/GameDataManager.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scope.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/Tagada/Tagada.h"
#include "minigames/Tagada/Tagada_Gameplay.h"
#include "minigames/Tagada/Tagada_Minigame.h"
#include "minigames/Tagada/Tagada_Player.h"
#include "minigames/Tagada/Tagada_RagdollComponent.h"

namespace minigametest {
namespace {

namespace tagada = MiniGames::Tagada_Minigame;
using tagada::TagadaScripts::GameplaySettings;
using tagada::TagadaScripts::PlayerSettings;
using tagada::TagadaScripts::Tagada_Gameplay;
using tagada::TagadaScripts::Tagada_Minigame;
using tagada::TagadaScripts::Tagada_Player;
using tagada::TagadaScripts::Tagada_RagdollComponent;

const GameUnderTest kTagada{MiniGameTypes::Tagada, "Z", tagada::kVariantCount, &tagada::MiniGameTemplate};
constexpr float kPeriod = 0.5f;  // the test riders' seconds between two loosenings

class TagadaFlow : public MiniGameFlow {
protected:
    Tagada_Minigame* Game() const {
        return dynamic_cast<Tagada_Minigame*>(MiniGameSystemManager::CurrentMiniGameManager());
    }
    Tagada_Player* Rider() const { return Game() ? Game()->Gameplay()->CurrentPlayer() : nullptr; }

    // A rider of bare parts (no buttons, animations or effects) with its own gameplay, in the running
    // level's scene, so that the rules can be driven without the template's values.
    Tagada_Gameplay& TestRider(int parts, int holdToFail, int toWin) {
        jv::Object& root = scene->CreateObject("TestRide");
        jv::Object& rider = root.AddChild("TestRider");
        rider.SetActive(false);
        std::vector<Tagada_RagdollComponent*> controllers;
        for (int i = 0; i < parts; ++i) {
            controllers.push_back(
                &rider.AddChild("Part").Add<Tagada_RagdollComponent>(tagada::TagadaScripts::RagdollSettings{}));
        }
        auto& player = rider.Add<Tagada_Player>(PlayerSettings{.controllers = controllers,
                                                               .savedPartCountToWin = toWin,
                                                               .holdPartRemainToFail = holdToFail,
                                                               .newFreePeriod = kPeriod});
        auto& gameplay = root.Add<Tagada_Gameplay>(GameplaySettings{.players = {&player, &player}});
        gameplay.GameFinished.Subscribe(*game_, [this](bool success) { finished.push_back(success); });
        gameplay.InitGameplay(0);
        return gameplay;
    }

    void RunSeconds(double span) {
        const double end = seconds + span;
        while (seconds < end) {
            Frame();
        }
    }

    // Frames until the test rider frees its next part.
    Tagada_RagdollComponent* NextLoosening(Tagada_Player& rider) {
        const std::size_t before = rider.FreeableControllers().size();
        for (int frame = 0; frame < 120 && rider.FreeableControllers().size() == before; ++frame) {
            Frame();
        }
        return rider.NextComponent();
    }

    std::vector<bool> finished;
};

TEST_F(TagadaFlow, APersonWinsOnEverySeedAndCarelessPlayLoses) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        Build(kTagada, seed);
        ASSERT_EQ(PlayLevel("Tagada", playtest::Goal::Win, 60.0), Result::Won);
        const double played = seconds - levelStart;
        EXPECT_GE(played, 10.0);
        EXPECT_LE(played, 45.0);
        EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
        TearDown();
        Build(kTagada, seed);
        EXPECT_EQ(PlayLevel("Tagada", playtest::Goal::Lose, 60.0), Result::Lost);
        TearDown();
    }
}

// Only the count of attached parts decides the loss, right after each loosening; loose parts that nobody
// taps stay loose. With nothing to hold, the loss comes as the last attached part comes loose.
TEST_F(TagadaFlow, TheLossComesWhenTheAttachedPartsFallToTheLimit) {
    struct Case {
        int holdToFail;
        int looseningsToLose;
    };
    for (const Case& test : {Case{2, 3}, Case{0, 5}}) {
        SCOPED_TRACE(test.holdToFail);
        Build(kTagada);
        PlayLevel("Tagada", playtest::Goal::Idle, 0.2);
        finished.clear();
        Tagada_Gameplay& gameplay = TestRider(5, test.holdToFail, 99);
        Tagada_Player& rider = *gameplay.CurrentPlayer();
        std::vector<Tagada_RagdollComponent*> loose;
        for (int i = 1; i <= test.looseningsToLose; ++i) {
            loose.push_back(NextLoosening(rider));
            ASSERT_NE(loose.back(), nullptr);
            EXPECT_EQ(finished.size(), i == test.looseningsToLose ? 1u : 0u) << i;
        }
        EXPECT_EQ(finished, std::vector<bool>{false});
        EXPECT_TRUE(rider.GameOver());
        RunSeconds(1.0);
        EXPECT_EQ(rider.FreeableControllers().size(), static_cast<std::size_t>(test.holdToFail));
        TearDown();
    }
}

TEST(TagadaRules, APartIsBackInPlaceOnlyAboveNineTenths) {
    const std::pair<float, float> cases[] = {{0.76f, false}, {0.9f, false}, {0.9001f, true}, {0.95f, true}};
    for (const auto& [value, placed] : cases) {
        EXPECT_EQ(Tagada_RagdollComponent::IsBackInPlace(value), placed) << value;
    }
}

// Taps during the 0.25 s loosening do nothing; then five quick taps put the part back on the frame after
// the fifth, it counts, and it may come loose again.
TEST_F(TagadaFlow, FiveQuickTapsPutALoosePartBack) {
    Build(kTagada);
    PlayLevel("Tagada", playtest::Goal::Idle, 0.2);
    Tagada_Gameplay& gameplay = TestRider(5, 0, 99);
    Tagada_Player& rider = *gameplay.CurrentPlayer();
    Tagada_RagdollComponent* part = NextLoosening(rider);
    ASSERT_NE(part, nullptr);
    part->Tapped();
    EXPECT_FALSE(part->ControlEnabled());
    EXPECT_EQ(part->CurrentLerpValue(), 0.0f);
    RunSeconds(0.27);
    ASSERT_TRUE(part->ControlEnabled());
    for (int tap = 0; tap < 4; ++tap) {
        part->Tapped();
        Frame();
    }
    EXPECT_NEAR(part->CurrentLerpValue(), 0.76f, 0.01f);
    EXPECT_TRUE(part->ControlEnabled());
    part->Tapped();
    EXPECT_TRUE(part->ControlEnabled());  // placed on the next frame, not at the tap
    Frame();
    EXPECT_FALSE(part->ControlEnabled());
    EXPECT_EQ(rider.SuccessCount(), 1);
    const auto& attached = rider.FreeableControllers();
    EXPECT_NE(std::find(attached.begin(), attached.end(), part), attached.end());
}

// In the real level: a part's first tap hands it to the pull; put back and loosened again, its first new
// tap does so again.
TEST_F(TagadaFlow, APartPutBackComesLooseAgainAndItsFirstTapPullsAgain) {
    Build(kTagada);
    PlayLevel("Tagada", playtest::Goal::Idle, 0.2);
    Tagada_Player* rider = Rider();
    ASSERT_NE(rider, nullptr);
    const int attachedAtStart = static_cast<int>(rider->FreeableControllers().size());
    Tagada_RagdollComponent* part = NextLoosening(*rider);
    ASSERT_NE(part, nullptr);
    auto* animator = part->GetObject().Get<jv::Animator>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        RunSeconds(0.3);
        ASSERT_TRUE(part->ControlEnabled());
        part->Tapped();
        Frames(2);
        EXPECT_TRUE(animator->IsInState("Pull"));
        while (part->ControlEnabled()) {
            part->Tapped();
            Frames(9);
        }
        Frames(30);
        EXPECT_TRUE(animator->IsInState("Attached"));
        // Loosen until this part comes out again, putting the others straight back.
        for (Tagada_RagdollComponent* next = nullptr; round == 0 && next != part;) {
            next = NextLoosening(*rider);
            if (next != part) {
                RunSeconds(0.3);
                while (next->ControlEnabled()) {
                    next->Tapped();
                    Frames(9);
                }
            }
        }
    }
    EXPECT_EQ(static_cast<int>(rider->FreeableControllers().size()), attachedAtStart);
}

// At a win the 120 comes at once; the finish follows a second later. The failure haptic is requested for
// both outcomes.
TEST_F(TagadaFlow, AWinScoresAtOnceAndFinishesASecondLater) {
    Build(kTagada);
    double scoredAt = -1.0;
    MiniGameSystemManager::MiniGameScored.Subscribe(*game_, [&](int32_t amount, const auto&) {
        if (amount == Tagada_Minigame::kWinScore && scoredAt < 0.0) {
            scoredAt = seconds;
        }
    });
    double finishedAt = -1.0;
    auto player = playtest::FindPlayer("Tagada")->make(playtest::Goal::Win, 0);
    while (result == Result::Running && seconds < 60.0) {
        if (finishedAt < 0.0 && Game() && Game()->IsFinished()) {
            finishedAt = seconds;
        }
        player->Play(playtest::PlayerView(*scene, seconds), *finger);
        finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
        Frame();
    }
    EXPECT_EQ(result, Result::Won);
    ASSERT_GE(scoredAt, 0.0);
    EXPECT_NEAR(finishedAt - scoredAt, Tagada_Minigame::kResultDelaySeconds, 0.05);
}

// The finish asks for the failure haptic for both outcomes: at a win it falls within 0.2 s of the last
// tap's and the last part's haptics and is dropped; at a loss with no tap before it, it plays.
TEST_F(TagadaFlow, TheFinishFailureHapticIsDroppedAtAWinAndPlaysAtALoss) {
    const auto kindOf = [](MiniGameSystem::VibrationTypes type) { return static_cast<int>(type); };
    for (const playtest::Goal goal : {playtest::Goal::Win, playtest::Goal::Idle}) {
        Build(kTagada);
        jv::RecordingHaptics haptics;
        MiniGameSystem::VibrationManager::SetHaptics(&haptics);
        GameDataManager::SetVibration(true);
        auto player = playtest::FindPlayer("Tagada")->make(goal, 0);
        while (!(Game() && Game()->Gameplay()->IsGameFinished()) && seconds < 60.0) {
            haptics.Clear();
            player->Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
            Frame();
        }
        std::vector<int> kinds;
        for (const jv::RecordingHaptics::Record& record : haptics.Records()) {
            if (!record.stop) {
                kinds.push_back(record.pulse.kind);
            }
        }
        const auto played = [&](MiniGameSystem::VibrationTypes type) {
            return std::find(kinds.begin(), kinds.end(), kindOf(type)) != kinds.end();
        };
        const bool won = goal == playtest::Goal::Win;
        EXPECT_EQ(played(MiniGameSystem::VibrationTypes::Failure), !won) << won;
        MiniGameSystem::VibrationManager::SetHaptics(nullptr);
        TearDown();
    }
}

TEST_F(TagadaFlow, TheLostRiderIsFlungTowardsTheCamera) {
    Build(kTagada);
    ASSERT_EQ(PlayLevel("Tagada", playtest::Goal::Idle, 0.2), Result::Running);
    Tagada_Player* rider = Rider();
    ASSERT_NE(rider, nullptr);
    const jv::vec3 start = rider->GetObject().Position();
    const jv::vec3 camera = Game()->MiniGameCamera()->GetObject().Position();
    while (!rider->GameOver() && seconds < 30.0) {
        Frame();
    }
    RunSeconds(0.3);
    // The rider's bodies are its rag doll's, all falling, the torso first among them.
    const auto* ragdoll = rider->GetObject().Get<art::GuestRagdoll>();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_TRUE(ragdoll->Limp());
    EXPECT_EQ(rider->AllBodies(), ragdoll->Bodies());
    ASSERT_EQ(rider->MainBody(), ragdoll->Body(art::GuestJoint::Spine));
    for (const jv::Rigidbody* body : rider->AllBodies()) {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(body->UseGravity());
    }
    const jv::vec3 torso = rider->MainBody()->GetObject().Position();
    EXPECT_LT(glm::distance(torso, camera), glm::distance(start, camera) - 0.5f);
    // It comes to lie on the ground, joined: the head stays by the torso.
    RunSeconds(4.0);
    const jv::vec3 head = ragdoll->Body(art::GuestJoint::Head)->GetObject().Position();
    EXPECT_LT(glm::distance(head, rider->MainBody()->GetObject().Position()), 0.8f);
    EXPECT_LT(glm::length(rider->MainBody()->Velocity()), 0.5f);
    EXPECT_GT(head.y, 0.0f);
}

// A pause holds the loosening; a restart after a part came loose starts a fresh rider, which is won, and
// so is the next round.
TEST_F(TagadaFlow, HoldsUpUnderPauseRestartAndASecondRound) {
    Build(kTagada);
    PlayLevel("Tagada", playtest::Goal::Idle, 0.2);
    Tagada_Player* rider = Rider();
    ASSERT_NE(rider, nullptr);
    const jv::ScopeId scope = Game()->GetObject().Scope();
    jv::Scopes::SetPaused(scope, true);
    RunSeconds(5.0);
    EXPECT_EQ(rider->FreeableControllers().size(), rider->Controllers().size());
    jv::Scopes::SetPaused(scope, false);
    NextLoosening(*rider);
    ASSERT_LT(rider->FreeableControllers().size(), rider->Controllers().size());
    levels->OnRestartLevelClicked();
    Frames(10);
    ASSERT_NE(Rider(), nullptr);
    EXPECT_EQ(Rider()->FreeableControllers().size(), Rider()->Controllers().size());
    EXPECT_EQ(PlayLevel("Tagada", playtest::Goal::Win, 60.0), Result::Won);
    NextLevel();
    EXPECT_EQ(PlayLevel("Tagada", playtest::Goal::Win, 60.0), Result::Won);
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

// The hint and the hand at the first loose part hide while the rider offer lies over the game, and show
// again once it has gone.
TEST_F(TagadaFlow, TheTutorialHidesUnderAnOfferAndReturnsAfterIt) {
    Build(kTagada);
    PlayLevel("Tagada", playtest::Goal::Idle, 0.2);
    ASSERT_NE(Game(), nullptr);
    const jv::Object& tutorial = *Game()->GetObject().Find("Canvas/Tutorial");
    const jv::Object* hand = tutorial.Find("Hand");
    ASSERT_NE(hand, nullptr);
    constexpr int kMostFrames = 600;
    for (int frame = 0; frame < kMostFrames && !hand->ActiveInHierarchy(); ++frame) {
        Frame();
    }
    ASSERT_TRUE(hand->ActiveInHierarchy()) << "a part has come loose, so the hand points at it";
    ASSERT_EQ(tutorial.ChildCount(), 2u) << "the hint and the hand";
    ExpectTheTutorialHiddenOnlyWhileAnOfferCoversIt(tutorial);
}

TEST_F(TagadaFlow, TheSelectedRewardedItemPicksTheRider) {
    for (int item = 0; item < tagada::kRiderCount; ++item) {
        SCOPED_TRACE(item);
        Build(kTagada);
        if (item > 0) {
            GameDataManager::SetRewardedItemData(MiniGameTypes::Tagada, 0, ItemStatus::Unlock);
            GameDataManager::SetRewardedItemData(MiniGameTypes::Tagada, item, ItemStatus::Selected);
        }
        PlayLevel("Tagada", playtest::Goal::Idle, 0.2);
        ASSERT_NE(Rider(), nullptr);
        EXPECT_EQ(Rider()->GetObject().Name(), "Rider" + std::to_string(item));
        EXPECT_EQ(Game()->RewardedObjectSprites().size(), 1u);
        TearDown();
    }
}

}  // namespace
}  // namespace minigametest
