#pragma once
// One mini-game in the real level flow, headless, on a simulated clock: the real managers (game, level,
// runner, data, screens' registry) with stand-in popups and SDK, a panel that hosts the real progress bar,
// the pointer event system over the interface and 3D colliders, and the mini-game's scripted player with a
// person's finger. The level order is the game's variants in turn, so the n-th level plays variant n.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "components/ProgressBarManager.h"
#include "core/LevelFlowFixture.h"
#include "core/LevelList.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "minigames/PictureShooter.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"

namespace minigametest {

using namespace MiniGameSystem;

struct GameUnderTest {
    MiniGameTypes type;
    std::string label;  // the game label of its levels ("AO")
    int variants;
    jv::Template (*make)();  // the function of its row in the game table
};

enum class Result { Running, Won, Lost };

// A picture along a scripted run: `at` seconds into the level (a moment past its end waits for the result),
// at the three screen shapes or at 9:16 only.
struct Moment {
    double at;
    std::string name;
    bool allShapes = false;
};

class MiniGameFlow : public ::testing::Test {
protected:
    void TearDown() override {
        scene.reset();
        raycaster.reset();
        physics.reset();
        jv::EventSystem::Instance().Reset();
        SdkBridge::Install(nullptr);
        jv::Assets::Clear();
        coretest::ResetEngineTime();
    }

    void Build(const GameUnderTest& game, std::uint64_t seed = 1) {
        flow::TheTrace().clear();
        GameConfig::RestoreDefaults();
        GameConfig::SetUseSkipFailScreen(false);  // the retry popup: declining it loses the level
        LevelManager::ResetForTests();
        GameManager::ResetForTests();
        MiniGameSystemManager::ResetForTests();
        TutorialManager::ResetForTests();
        UIManager::ResetRecords();
        coretest::ResetEngineTime();
        jv::Random::Seed(seed);
        SdkBridge::Install(&sdk);
        sdk.remote["LevelOrder"] = LevelOrder(game);
        scene = std::make_unique<jv::Scene>();
        scene->MakeCurrent();
        physics = std::make_unique<jv::PhysicsWorld>(*scene);
        raycaster = std::make_unique<jv::PhysicsRaycaster>(*physics);
        jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
        jv::EventSystem::Instance().AddRaycaster(*raycaster);
        BuildManagers(game);
        finger = std::make_unique<playtest::HumanFinger>(0, seed * 7919 + 1, [](const playtest::TouchInput& input) {
            auto& events = jv::EventSystem::Instance();
            switch (input.phase) {
                case playtest::TouchPhase::Down:
                    return events.PointerDown(input.pointerId, input.position);
                case playtest::TouchPhase::Move:
                    return events.PointerMove(input.pointerId, input.position);
                case playtest::TouchPhase::Up:
                    return events.PointerUp(input.pointerId, input.position);
            }
        });
        LevelManager::LevelSessionCompleted.Subscribe(*game_, [this](const LevelCompletionPayload& payload) {
            result = payload.isSuccessful ? Result::Won : Result::Lost;
        });
        sdk.Send(kRemoteConfigFetchedEvent, std::any(true));
        Frames(3);
    }

    static std::string LevelOrder(const GameUnderTest& game) {
        std::string order;
        for (int variant = 0; variant < game.variants; ++variant) {
            order += (variant ? ",\"" : "\"") + game.label + static_cast<char>('a' + variant) + "\"";
        }
        return order;
    }

    void BuildManagers(const GameUnderTest& game) {
        // The game table with this mini-game's row only, installed as the application installs its own.
        GameTemplates templates;
        templates.RegisterMiniGame(game.type, game.make, {.variants = game.variants});
        GameManagerSettings settings = templates.Install();
        jv::Object& root = scene->CreateObject("GameManager");
        root.SetActive(false);
        root.AddChild("Assets").Add<AssetsManager>();
        root.AddChild("Data").Add<GameDataManager>(store);
        jv::Object& canvas = root.AddChild("Canvas");
        canvas.Add<jv::RectTransform>();
        canvas.Add<jv::Canvas>(jv::CanvasSettings{.sortOrder = 10});
        canvas.Add<UIManager>(UIManagerSettings{.overlaysParent = &canvas.AddChild("Overlays")});
        AddPanel(canvas);
        for (PopupTypes type :
             {PopupTypes::LevelCompletePopup, PopupTypes::SecondChanceRetryPopup, PopupTypes::SecondChanceSkipPopup}) {
            jv::Object& popup = canvas.AddChild("Popup");
            popups[type] = &popup.Add<flow::TestPopup>(type);
            popup.SetActive(false);
        }
        root.AddChild("Runner").Add<MiniGameSystemManager>();
        root.AddChild("Micro").Add<MicroGameSystemManager>(std::vector<MicroGameConditionWrapper>{});
        levels = &root.AddChild("Levels").Add<LevelManager>();
        root.AddChild("RateUs").Add<RateUsManager>();
        game_ = &root.Add<GameManager>(settings);
        root.SetActive(true);
    }

    // The panel's progress bar, as the game panel hosts it; of no size, so that pictures show the game alone.
    void AddPanel(jv::Object& canvas) {
        jv::Object& panel = canvas.AddChild("Panel");
        panel.Add<flow::TestPanel>();
        jv::Object& barObject = jv::CreateElement(panel, "Progress");
        auto& fill =
            jv::CreateElement(barObject, "Fill", jv::RectSettings{.sizeDelta = {0.0f, 0.0f}})
                .Add<jv::Image>(jv::ImageSettings{.fillMethod = jv::FillMethod::Horizontal, .raycastTarget = false});
        bar = &barObject.Add<UseReadyComponents::ProgressBar::ProgressBarManager>(
            UseReadyComponents::ProgressBar::ProgressBarSettings{.fillBar = &fill});
        bar->EnableProgressBar();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // Lays a veil over the whole screen from a canvas in front of the mini-game's, as an item offer does, and
    // takes it away again: every piece of `tutorial` (a hint, a hand) must hide under it and show after it,
    // while the rules keep the tutorial shown.
    void ExpectTheTutorialHiddenOnlyWhileAnOfferCoversIt(const jv::Object& tutorial) {
        ASSERT_GT(tutorial.ChildCount(), 0u);
        const auto shown = [&tutorial] {
            float sum = 0.0f;
            for (std::size_t i = 0; i < tutorial.ChildCount(); ++i) {
                sum += Shown(tutorial.Child(i));
            }
            return sum;
        };
        const auto pieces = static_cast<float>(tutorial.ChildCount());
        EXPECT_FLOAT_EQ(shown(), pieces) << "uncovered at first";

        constexpr int kOverTheGame = 100;
        jv::Object& offer = jv::CreateCanvas(*scene, "Offer", {.sortOrder = kOverTheGame});
        jv::CreateStretched(offer, "Veil")
            .Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f, 0.0f, 0.0f, 0.6f)});
        Frames(2);
        EXPECT_FLOAT_EQ(shown(), 0.0f) << "under the offer";
        EXPECT_TRUE(tutorial.ActiveInHierarchy()) << "only its look changes";

        offer.Destroy();
        Frames(2);
        EXPECT_FLOAT_EQ(shown(), pieces) << "once the offer has gone";
    }
    // How much of an interface element shows through the canvas groups on it and its parents.
    static float Shown(const jv::Object& element) {
        float alpha = 1.0f;
        for (const jv::Object* at = &element; at; at = at->Parent()) {
            if (const auto* group = at->Get<jv::CanvasGroup>()) {
                alpha *= group->alpha;
            }
        }
        return alpha;
    }

    // Runs frames for `span` simulated seconds.
    void Seconds(double span) { Frames(static_cast<int>(span * 60.0 + 0.5)); }

    // Runs frames until the level's mini-game is running (its load takes a few frames), two seconds at most.
    void WaitForTheGame() {
        constexpr int kMostFrames = 120;
        for (int frame = 0; frame < kMostFrames && !MiniGameSystemManager::CurrentMiniGameManager(); ++frame) {
            Frame();
        }
    }

    void Frame() {
        constexpr double kFrame = 1.0 / 60.0;
        jv::Time::BeginFrame(kFrame);
        jv::MainThreadQueue::Main().Drain();
        jv::EventSystem::Instance().Update(static_cast<float>(jv::Time::UnscaledNow()));
        for (int step = 0; step < jv::Time::StepsThisFrame(); ++step) {
            jv::Time::BeginPhysicsStep();
            physics->Step();
            scene->RunPhysicsStep();
            jv::Routines::RunPhysicsStep();
            jv::Time::EndPhysicsStep();
        }
        scene->RunFrame();
        jv::Routines::RunFrame();
        jv::Tweens::Update();
        jv::Animators::Update();
        scene->RunLateFrame();
        jv::Routines::RunEndOfFrame();
        scene->RunDestroys();
        seconds += kFrame;
    }

    // Plays the running level with the game's scripted player until it is won or lost, at most `limit`
    // seconds; a lost level's second chance is declined (the retry popup's no-thanks) as a player would.
    Result PlayLevel(const std::string& gameName, playtest::Goal goal, double limit) {
        result = Result::Running;
        const playtest::PlayerEntry* entry = playtest::FindPlayer(gameName);
        if (!entry) {
            ADD_FAILURE() << gameName << " has no scripted player";
            return result;
        }
        auto player = entry->make(goal, 0);
        if (finger->IsDown()) {  // a finger held through the previous level's end
            finger->Release();
        }
        const double start = seconds;
        levelStart = -1.0;
        while (result == Result::Running && seconds - start < limit) {
            if (MiniGameSystemManager::CurrentMiniGameManager() && levelStart < 0.0) {
                levelStart = seconds;
            }
            if (popups[PopupTypes::SecondChanceRetryPopup]->GetObject().ActiveSelf()) {
                DeclineSecondChance();
            }
            player->Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
            Frame();
        }
        return result;
    }

    // Wins every variant in turn on seeds 1 to 5 with the game's scripted player, the first variant in 10 to
    // 45 seconds as a person would, with no error logged; `fillsTheBar`: each win ends with the progress bar full.
    void WinEveryVariantOnSeeds(const GameUnderTest& game, const std::string& gameName, double limit,
                                bool fillsTheBar = false) {
        constexpr std::uint64_t kSeeds = 5;
        constexpr double kShortest = 10.0;
        constexpr double kLongest = 45.0;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(seed);
            Build(game, seed);
            for (int variant = 0; variant < game.variants; ++variant) {
                SCOPED_TRACE(variant);
                ASSERT_EQ(PlayLevel(gameName, playtest::Goal::Win, limit), Result::Won);
                const double played = seconds - levelStart;
                std::printf("seed %d variant %d won in %.1f s\n", static_cast<int>(seed), variant, played);
                if (variant == 0) {
                    EXPECT_GE(played, kShortest);
                    EXPECT_LE(played, kLongest);
                }
                if (fillsTheBar) {
                    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
                }
                NextLevel();
            }
            EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
            TearDown();
        }
    }

    // Plays the running level with `player` until `at` seconds into it, or until the moment of its end: a
    // little after the game has finished or offered its second chance, while the scene still stands.
    void PlayUntil(playtest::ScriptedPlayer& player, double at) {
        constexpr double kEndMoment = 0.25;  // shorter than any game's delay before it closes the level
        while (result == Result::Running && (levelStart < 0.0 || seconds - levelStart < at)) {
            MiniGameManager* running = MiniGameSystemManager::CurrentMiniGameManager();
            if (running && levelStart < 0.0) {
                levelStart = seconds;
            }
            const bool offered = popups[PopupTypes::SecondChanceRetryPopup]->GetObject().ActiveSelf();
            if (endedAt < 0.0 && (offered || (running && running->IsFinished()))) {
                endedAt = seconds;
            }
            if (endedAt >= 0.0 && seconds - endedAt > kEndMoment) {
                return;  // every later moment is the end's too
            }
            player.Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
            Frame();
        }
    }

    // Plays the running level with the game's scripted player and takes each picture at its moment.
    void ShootRun(PictureShooter& shooter, const std::string& gameName, playtest::Goal goal,
                  const std::vector<Moment>& moments) {
        auto player = playtest::FindPlayer(gameName)->make(goal, 0);
        result = Result::Running;
        levelStart = -1.0;
        endedAt = -1.0;
        for (const Moment& moment : moments) {
            PlayUntil(*player, moment.at);
            EXPECT_TRUE(shooter.Shoot(moment.name, moment.allShapes)) << moment.name;
        }
        constexpr double kClosing = 30.0;  // seconds at most for the level to close after its end
        WaitForResult(kClosing);
    }

    // Plays on with no touches until the level has a result or `limit` seconds have passed.
    void WaitForResult(double limit) {
        const double start = seconds;
        while (result == Result::Running && seconds - start < limit) {
            if (popups[PopupTypes::SecondChanceRetryPopup]->GetObject().ActiveSelf()) {
                DeclineSecondChance();
            }
            Frame();
        }
    }

    void DeclineSecondChance() {
        if (auto* running = MiniGameSystemManager::CurrentMiniGameManager()) {
            running->OnNoThanksPressed();
        }
    }

    // Closes the level-end popup as a player would, which loads the next level.
    void NextLevel() {
        levels->LoadNextLevel();
        Frames(3);
    }

    flow::StandInSdk sdk;
    TestStore store;
    LogCapture log;
    std::unique_ptr<jv::Scene> scene;
    std::unique_ptr<jv::PhysicsWorld> physics;
    std::unique_ptr<jv::PhysicsRaycaster> raycaster;
    std::unique_ptr<playtest::HumanFinger> finger;
    GameManager* game_ = nullptr;
    LevelManager* levels = nullptr;
    UseReadyComponents::ProgressBar::ProgressBarManager* bar = nullptr;
    std::map<PopupTypes, flow::TestPopup*> popups;
    Result result = Result::Running;
    double seconds = 0.0;
    double levelStart = -1.0;
    double endedAt = -1.0;  // when the level in pictures finished or offered its second chance
};

}  // namespace minigametest
