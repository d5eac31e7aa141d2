/*
 * Builds a complete game in memory for the meta-game tests. SetUp clears the shared managers,
 * offers the templates under string keys and then builds the scene, whose asset lists lead back to
 * those keys. A test then starts the game, opens micro games by type and presses buttons either
 * directly or through the event system. TearDown turns logged errors into test failures and resets
 * the shared state that would otherwise reach the next test.
 */
#pragma once
// The real game managers, screens and meta-game over a one-game level list (SledgeHammer, which has
// rewarded items), with every micro-game template registered, a stand-in SDK and the engine's stepped
// clock. Tests open micro games through the micro-game system and press their buttons as a finger would.

#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetsManager.h"
#include "core/EngineFrames.h"
#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/LogCapture.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/RateUsManager.h"
#include "core/SdkBridge.h"
#include "core/TestStore.h"
#include "core/TutorialManager.h"
#include "core/UIManager.h"
#include "core/VibrationManager.h"
#include "engine/assets/Assets.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "metagame/MetagameContent.h"
#include "metagame/MicroGameWithButtons.h"
#include "metagame/OpenConditions.h"
#include "screens/ScreenContent.h"
#include "screens/ScreenFixture.h"

namespace meta_test {

using namespace MiniGameSystem;

using screens_test::StandInSdk;

// levelOrder and levelEnd are read during SetUp, so a derived fixture has to change them before
// this SetUp runs; a change in the test body comes too late.
class MetaTest : public screens_test::GameSceneTest {
protected:
    static constexpr MiniGameTypes kGame = MiniGameTypes::SledgeHammer;  // label J, two rewarded items
    static constexpr int32_t kItemPrice = 300;

    void SetUp() override {
        ResetManagers();
        VibrationManager::ResetForTests();
        jv::EventSystem::Instance().Reset();
        jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
        // In place before the scene exists, so the managers already find it when they come up.
        sdk.remote["LevelOrder"] = levelOrder;
        RegisterAssets();
        scene = std::make_unique<jv::Scene>();
        scene->MakeCurrent();
        BuildScene();
    }

    void TearDown() override {
        // This flag governs the error lines: unless it is set, each logged error fails the test,
        // even when all its own checks pass.
        if (!allowLogWarnings) {
            for (const std::string& line : log.errors) {
                ADD_FAILURE() << "logged: " << line;
            }
        }
        GameSceneTest::TearDown();
        jv::EventSystem::Instance().Reset();
        // The open conditions are static and would outlive this scene.
        MicroGameConditionWrapper::OpenConditions = {};
    }

    void RegisterAssets() {
        Offer("mini/J", jv::Template(
                            "J",
                            [](jv::Object& root) {
                                // The camera goes on first, because the manager below is handed a
                                // pointer to it.
                                root.Add<jv::Camera>();
                                MiniGameManagerSettings settings;
                                settings.gameType = kGame;
                                // What a won level pays; tests that check the balance after a win
                                // count on this 40.
                                settings.endGameScore = 40;
                                settings.hasRewardedObjects = true;
                                settings.objectPrizeForRewardedObjectPopupWithMoney = kItemPrice;
                                settings.rewardedObjectsShowIs2D = true;
                                settings.rewardedObjectSprites = {"\U0001F36D"};  // the game's own
                                root.Add<TemplateMiniGameManager>(std::move(settings), root.Get<jv::Camera>(), nullptr);
                            },
                            false));
        MiniGamesPrefabList minis;
        // The list is indexed by game type, so it gets its full length and only the slot of kGame
        // is filled.
        minis.MiniGamePrefabs.resize(kMiniGameTypeCount);
        minis.MiniGamePrefabs[ToInt(kGame)] = {"mini/J"};
        // The position here becomes both the key and the place in the micro-game list: the chest
        // room is eighth and so micro/7. Inserting or moving an entry shifts those after it.
        const std::vector<jv::Template (*)()> makers{&Metagame::MakeCharacterOfferTemplate,
                                                     &Metagame::MakeMysteryBoxTemplate,
                                                     &Metagame::MakeSpinnerTemplate,
                                                     &Metagame::MakeItemOfferForMoneyTemplate,
                                                     &Metagame::MakeCharacterOfferForMoneyTemplate,
                                                     &Metagame::MakeItemOfferTemplate,
                                                     &Metagame::MakeToolsetTemplate,
                                                     &Metagame::MakeChestroomTemplate,
                                                     &Metagame::MakeChestroomKeySystemTemplate,
                                                     &Metagame::MakeProgressionRoadTemplate};
        MicroGamesPrefabList micros;
        for (std::size_t i = 0; i < makers.size(); ++i) {
            const std::string key = "micro/" + std::to_string(i);
            Offer(key, makers[i]());
            micros.MicroGamePrefabs.push_back({key});
        }
        Offer("lists/mini", minis);
        Offer("lists/micro", micros);
    }

    void BuildScene() {
        jv::Object& root = scene->CreateObject("GameManager");
        // The root stays inactive while the tree is put together, so that no manager comes up
        // before the parts it looks for exist. The last line switches everything on at once.
        root.SetActive(false);
        root.AddChild("Assets").Add<AssetsManager>();
        data = &root.AddChild("Data").Add<GameDataManager>(store);
        jv::Object& canvas = jv::CreateCanvas(*scene, "Canvas");
        canvas.SetParent(&root);
        jv::Object& overlays = jv::CreateStretched(canvas, "MicroGames");
        // Built before the UIManager, whose settings need the key system's parent and the floating
        // overlays' initializer from these parts.
        const Metagame::MetaGameParts parts = Metagame::BuildMetaGame(canvas);
        ui = &canvas.Add<UIManager>(UIManagerSettings{.overlaysParent = &overlays,
                                                      .floating3DItemOverlayUIsHandlerParent = parts.keySystemParent,
                                                      .initializeFloatingOverlays = parts.initializeFloatingOverlays});
        screens::BuildScreens(canvas, levelEnd);
        root.AddChild("Runner").Add<MiniGameSystemManager>();
        micro = &root.AddChild("Micro").Add<MicroGameSystemManager>(Metagame::MicroGameConditionList());
        levels = &root.AddChild("Levels").Add<LevelManager>();
        root.AddChild("RateUs").Add<RateUsManager>();
        root.Add<GameManager>(OneGameSettings("J", kGame));
        root.SetActive(true);
    }

    // Opens a micro game over the running mini-game and lets its template load.
    template <class T>
    T* Open(MicroGameTypes type) {
        // An ASSERT can't be used in a function that returns a value, so the failure is recorded
        // here and the return follows by hand.
        EXPECT_NE(Running(), nullptr);
        if (!Running()) {
            return nullptr;
        }
        micro->OpenMicroGame(*Running(), ToInt(type));
        Frames(3);
        return Find<T>();
    }
    // Presses a button as a click would, when it can be pressed.
    static void Press(jv::Button* button) {
        ASSERT_NE(button, nullptr);
        // A button that can't be pressed is passed over without a failure, so a test has to check
        // the effect of the press. Whatever lies in front of the button plays no part, unlike in
        // Tap.
        if (button->IsActiveAndEnabled() && button->interactable) {
            button->Press();
        }
    }
    // A finger's tap on the middle of an interface element: down in one frame, up in the next.
    void Tap(jv::Object& element) {
        // Without this, an element placed since the last layout would give an outdated rectangle.
        jv::UiSystem::UpdateLayout();
        auto* rect = element.Get<jv::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const jv::vec2 at = rect->ScreenRect().Centre();
        // With this environment variable set, each tap prints the graphic it hits, which shows
        // what covers an element when a tap has no effect.
        if (std::getenv("JV_TAP_DEBUG")) {
            jv::Graphic* hit = jv::UiSystem::GraphicAt(at);
            std::fprintf(stderr, "tap %s at %.0f,%.0f hits %s\n", element.Name().c_str(), at.x, at.y,
                         hit ? hit->GetObject().Name().c_str() : "nothing");
        }
        jv::EventSystem::Instance().PointerDown(0, at);
        jv::EventSystem::Instance().Update(0.0f);
        Frames(1);
        jv::EventSystem::Instance().PointerUp(0, at);
        jv::EventSystem::Instance().Update(0.1f);
        Frames(1);
    }
    void Tap(jv::Button* button) {
        ASSERT_NE(button, nullptr);
        Tap(button->GetObject());
    }
    int32_t Money() const { return GameDataManager::Score(); }
    int32_t Gems() const { return GameDataManager::SecondaryScore(); }
    ItemStatus Item(int32_t item) const { return GameDataManager::GetRewardedItemData(kGame, item); }

    // The quotes are part of the value. All three levels carry the label J, so the next level is
    // again the one registered game.
    std::string levelOrder = "\"Ja\",\"Jb\",\"Jc\"";
    bool allowLogWarnings = false;
    screens::LevelEndVariant levelEnd = screens::kLevelEndVariant;
    MicroGameSystemManager* micro = nullptr;
};

}  // namespace meta_test
