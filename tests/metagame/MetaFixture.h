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

namespace meta_test {

using namespace MiniGameSystem;

class StandInSdk final : public SdkBridge {
public:
    BusListenerId AddListener(std::string_view event, const jv::Owner& owner, DataListener listener) override {
        _listeners.push_back({std::string(event), ++_nextId, owner.Life(), std::move(listener)});
        return _nextId;
    }
    void RemoveListener(std::string_view, BusListenerId id) override {
        std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
    }
    void TrackLevelStart() override {}
    void TrackLevelEnd() override { ++levelEnds; }
    void SendAnalyticEvent(std::string_view name, const AnalyticParameters& parameters, bool) override {
        events.emplace_back(name);
        lastParameters[std::string(name)] = parameters;
    }
    void ShowInterstitialAd() override { ++interstitials; }
    bool IsRewardedAdReady() override { return adReady; }
    void ShowRewardedAd(const std::string& placement) override { shownAds.push_back(placement); }
    void SetActiveCamera(jv::Camera*) override {}
    std::optional<std::string> RemoteString(std::string_view key, std::optional<std::string> fallback) override {
        const auto found = remote.find(std::string(key));
        return found != remote.end() ? std::optional(found->second) : fallback;
    }
    // The advertisement shown last ends, rewarded or not.
    void FinishAd(bool rewarded) {
        ASSERT_FALSE(shownAds.empty());
        Send(kRewardedResultEvent, std::any(RewardedResult{shownAds.back(), rewarded}));
    }
    void Send(std::string_view event, const std::any& data) {
        const auto listeners = _listeners;
        for (const Listener& listener : listeners) {
            if (listener.event == event && listener.owner.IsAlive()) {
                listener.call(data);
            }
        }
    }
    int Sent(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    std::map<std::string, std::string> remote;
    std::vector<std::string> events;
    std::map<std::string, AnalyticParameters> lastParameters;
    std::vector<std::string> shownAds;
    bool adReady = true;
    int interstitials = 0;
    int levelEnds = 0;

private:
    struct Listener {
        std::string event;
        BusListenerId id;
        jv::LifeId owner;
        DataListener call;
    };
    std::vector<Listener> _listeners;
    BusListenerId _nextId = 0;
};

class MetaTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr MiniGameTypes kGame = MiniGameTypes::SledgeHammer;  // label J, two rewarded items
    static constexpr int32_t kItemPrice = 300;

    void SetUp() override {
        GameConfig::RestoreDefaults();
        LevelManager::ResetForTests();
        GameManager::ResetForTests();
        MiniGameSystemManager::ResetForTests();
        TutorialManager::ResetForTests();
        UIManager::ResetRecords();
        VibrationManager::ResetForTests();
        coretest::ResetEngineTime();
        SdkBridge::Install(&sdk);
        jv::EventSystem::Instance().Reset();
        jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
        sdk.remote["LevelOrder"] = levelOrder;
        RegisterAssets();
        scene = std::make_unique<jv::Scene>();
        scene->MakeCurrent();
        BuildScene();
    }

    void TearDown() override {
        if (!allowLogWarnings) {
            for (const std::string& line : log.errors) {
                ADD_FAILURE() << "logged: " << line;
            }
        }
        scene.reset();
        jv::EventSystem::Instance().Reset();
        coretest::ResetEngineTime();
        SdkBridge::Install(nullptr);
        jv::Assets::Clear();
        MicroGameConditionWrapper::OpenConditions = {};
    }

    template <class T>
    static void Offer(std::string key, T asset) {
        jv::Assets::Register<T>(std::move(key),
                                [shared = std::make_shared<const T>(std::move(asset))] { return shared; });
    }

    void RegisterAssets() {
        Offer("mini/J", jv::Template(
                            "J",
                            [](jv::Object& root) {
                                root.Add<jv::Camera>();
                                MiniGameManagerSettings settings;
                                settings.gameType = kGame;
                                settings.endGameScore = 40;
                                settings.hasRewardedObjects = true;
                                settings.objectPrizeForRewardedObjectPopupWithMoney = kItemPrice;
                                settings.rewardedObjectsShowIs2D = true;
                                settings.rewardedObjectSprites = {"\U0001F528"};
                                root.Add<TemplateMiniGameManager>(std::move(settings), root.Get<jv::Camera>(), nullptr);
                            },
                            false));
        MiniGamesPrefabList minis;
        minis.MiniGamePrefabs.resize(kMiniGameTypeCount);
        minis.MiniGamePrefabs[ToInt(kGame)] = {"mini/J"};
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
        GameManagerSettings settings{{"lists/mini"}, {"lists/micro"}, {}};
        for (const char* id : {"Ja", "Jb", "Jc"}) {
            settings.levelManagerLevelList.Levels.push_back({id, 0, *ParseLevelId(id), kGame});
        }
        jv::Object& root = scene->CreateObject("GameManager");
        root.SetActive(false);
        root.AddChild("Assets").Add<AssetsManager>();
        data = &root.AddChild("Data").Add<GameDataManager>(store);
        jv::Object& canvas = jv::CreateCanvas(*scene, "Canvas");
        canvas.SetParent(&root);
        jv::Object& overlays = jv::CreateStretched(canvas, "MicroGames");
        const Metagame::MetaGameParts parts = Metagame::BuildMetaGame(canvas);
        ui = &canvas.Add<UIManager>(UIManagerSettings{.overlaysParent = &overlays,
                                                      .floating3DItemOverlayUIsHandlerParent = parts.keySystemParent,
                                                      .initializeFloatingOverlays = parts.initializeFloatingOverlays});
        screens::BuildScreens(canvas, levelEnd);
        root.AddChild("Runner").Add<MiniGameSystemManager>();
        micro = &root.AddChild("Micro").Add<MicroGameSystemManager>(Metagame::MicroGameConditionList());
        levels = &root.AddChild("Levels").Add<LevelManager>();
        root.AddChild("RateUs").Add<RateUsManager>();
        root.Add<GameManager>(settings);
        root.SetActive(true);
    }

    void Start() {
        sdk.Send(kRemoteConfigFetchedEvent, std::any(true));
        Frames(6);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            coretest::RunEngineFrame(*scene, kFrame);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

    MiniGameManager* Running() const { return MiniGameSystemManager::CurrentMiniGameManager(); }

    // Opens a micro game over the running mini-game and lets its template load.
    template <class T>
    T* Open(MicroGameTypes type) {
        EXPECT_NE(Running(), nullptr);
        if (!Running()) {
            return nullptr;
        }
        micro->OpenMicroGame(*Running(), ToInt(type));
        Frames(3);
        return Find<T>();
    }
    template <class T>
    T* Find() const {
        return scene->FindFirst<T>(true);
    }
    // Presses a button as a click would, when it can be pressed.
    static void Press(jv::Button* button) {
        ASSERT_NE(button, nullptr);
        if (button->IsActiveAndEnabled() && button->interactable) {
            button->Press();
        }
    }
    // A finger's tap on the middle of an interface element: down in one frame, up in the next.
    void Tap(jv::Object& element) {
        jv::UiSystem::UpdateLayout();
        auto* rect = element.Get<jv::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const jv::vec2 at = rect->ScreenRect().Centre();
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

    std::string levelOrder = "\"Ja\",\"Jb\",\"Jc\"";
    bool allowLogWarnings = false;
    screens::LevelEndVariant levelEnd = screens::kLevelEndVariant;
    StandInSdk sdk;
    TestStore store;
    LogCapture log;
    std::unique_ptr<jv::Scene> scene;
    GameDataManager* data = nullptr;
    UIManager* ui = nullptr;
    MicroGameSystemManager* micro = nullptr;
    LevelManager* levels = nullptr;
};

}  // namespace meta_test
