/*
 * Supplies the fixtures that run the managers and screens without a device, and the SDK substitute
 * that records what the game sends and lets a test send events back. ScreenTest::SetUp resets the
 * managers' statics, sets the remote level order, registers the assets and then builds the scene,
 * in that order. A test then calls Start to deliver the remote configuration, steps time with
 * Frames or Seconds, and ends a level with EndLevel. Everything runs on stepped frames of a
 * sixtieth of a second, so waits cost no real time.
 */
#pragma once
// The real game managers with the real screens over a one-game level list, a stand-in SDK and stepped
// clocks (the core's and the engine's). The test plays the mini-game by calling its framework.
// `GameSceneTest` is what every such scene shares (the meta-game's tests build theirs on it too): the
// stand-in SDK, the store, the log, the engine's frames and the reset of the managers' records.

#include <gtest/gtest.h>

#include <any>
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
#include "engine/assets/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenContent.h"

namespace screens_test {

using namespace MiniGameSystem;

// Calls that would show an advertisement or report an event are merely recorded here. Results come
// back when the test calls FinishAd or Send.
class StandInSdk final : public SdkBridge {
public:
    BusListenerId AddListener(std::string_view event, const jv::Owner& owner, DataListener listener) override {
        // The owner's life is stored rather than the owner, so Send can skip a listener whose
        // owner has gone. Ids start at 1 because the counter is raised before it is used.
        _listeners.push_back({std::string(event), ++_nextId, owner.Life(), std::move(listener)});
        return _nextId;
    }
    void RemoveListener(std::string_view, BusListenerId id) override {
        // Ids are unique across all events, so the event's name is not needed to find the
        // listener.
        std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
    }
    void TrackLevelStart() override {}
    void TrackLevelEnd() override { ++levelEnds; }
    void SendAnalyticEvent(std::string_view name, const AnalyticParameters& parameters, bool) override {
        // Every sending is appended, so Sent can count repeats, while lastParameters keeps just
        // the latest parameters under each name.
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
        // Calling back() on an empty vector is undefined, so an advertisement must have been shown
        // first. The entry stays in the list, and a second call reports the same placement again.
        ASSERT_FALSE(shownAds.empty());
        Send(kRewardedResultEvent, std::any(RewardedResult{shownAds.back(), rewarded}));
    }
    void Send(std::string_view event, const std::any& data) {
        // Works on a copy, because a callback may add or remove listeners and that would
        // invalidate the loop. A listener added during the sending first hears the next event; one
        // removed during it is still called if its owner is alive.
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
    // Set to false to play the case where no advertisement is to be had.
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

class GameSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Forgets what the managers' statics hold from an earlier test and installs the stand-in SDK.
    void ResetManagers() {
        GameConfig::RestoreDefaults();
        LevelManager::ResetForTests();
        GameManager::ResetForTests();
        MiniGameSystemManager::ResetForTests();
        TutorialManager::ResetForTests();
        UIManager::ResetRecords();
        coretest::ResetEngineTime();
        // The bridge is given the address of a member of this fixture, which is why TearDown takes
        // it out again before the fixture is destroyed.
        SdkBridge::Install(&sdk);
    }

    void TearDown() override {
        scene.reset();
        coretest::ResetEngineTime();
        SdkBridge::Install(nullptr);
        jv::Assets::Clear();
    }

    // Moves the asset into one shared constant object; the registered function hands out that same
    // object at each call.
    template <class T>
    static void Offer(std::string key, T asset) {
        jv::Assets::Register<T>(std::move(key),
                                [shared = std::make_shared<const T>(std::move(asset))] { return shared; });
    }

    // The level list of three variants of one game ("Ea", "Eb", "Ec" for label E).
    static GameManagerSettings OneGameSettings(const std::string& label, MiniGameTypes game) {
        GameManagerSettings settings{{"lists/mini"}, {"lists/micro"}, {}};
        for (const char variant : {'a', 'b', 'c'}) {
            const std::string id = label + variant;
            // The result of ParseLevelId is used directly, so the label and variant together must
            // form an id that it accepts, as "E" and 'a' form "Ea".
            settings.levelManagerLevelList.Levels.push_back({id, 0, *ParseLevelId(id), game});
        }
        return settings;
    }

    // The scene must be built before this call, since the event reaches just those listeners
    // already registered when it is sent.
    void Start() {
        sdk.Send(kRemoteConfigFetchedEvent, std::any(true));
        Frames(6);  // the list, template and level loads land over a few frames
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            coretest::RunEngineFrame(*scene, kFrame);
        }
    }
    // The division is cut to a whole number and one frame is added, so even a tiny span runs a
    // frame: 0.01 s is 0.6 of a frame, cut to 0, plus 1.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

    MiniGameManager* Running() const { return MiniGameSystemManager::CurrentMiniGameManager(); }
    template <class T>
    T* Find() const {
        return scene->FindFirst<T>(true);
    }

    // The SDK and the store are declared before the scene, so they also outlive it when the
    // members are destroyed.
    StandInSdk sdk;
    TestStore store;
    LogCapture log;
    std::unique_ptr<jv::Scene> scene;
    // These three point at components owned by the scene and are no longer valid once TearDown has
    // reset it.
    GameDataManager* data = nullptr;
    UIManager* ui = nullptr;
    LevelManager* levels = nullptr;
};

class ScreenTest : public GameSceneTest {
protected:
    static constexpr MiniGameTypes kGame = MiniGameTypes::TeaCupOperator;  // label E, which has a description

    void SetUp() override {
        ResetManagers();
        // Set before the scene is built, so that the managers find it whenever they ask. The
        // quotation marks are part of the value.
        sdk.remote["LevelOrder"] = "\"Ea\",\"Eb\",\"Ec\"";
        RegisterAssets();
        scene = std::make_unique<jv::Scene>();
        scene->MakeCurrent();
        BuildScene();
    }

    // The keys form a chain that must match: OneGameSettings names "lists/mini" and "lists/micro",
    // and the mini-game list names "mini/E".
    void RegisterAssets() {
        Offer("mini/E", jv::Template(
                            "A",
                            [](jv::Object& root) {
                                // The camera is added before the manager, whose constructor
                                // arguments fetch it from the same object.
                                root.Add<jv::Camera>();
                                root.Add<TemplateMiniGameManager>(
                                    MiniGameManagerSettings{.gameType = kGame, .endGameScore = 40},
                                    root.Get<jv::Camera>(), nullptr);
                            },
                            false));
        MiniGamesPrefabList minis;
        // The lists are indexed by game type, so they get a slot for every type, though a single
        // slot is filled.
        minis.MiniGamePrefabs.resize(kMiniGameTypeCount);
        minis.MiniGamePrefabs[ToInt(kGame)] = {"mini/E"};
        MicroGamesPrefabList micros;
        micros.MicroGamePrefabs.resize(kMicroGameTypeCount);
        Offer("lists/mini", minis);
        Offer("lists/micro", micros);
    }

    void BuildScene() {
        jv::Object& root = scene->CreateObject("GameManager");
        // The root stays inactive until the last line, so nothing becomes active in a half-built
        // tree. The canvas is made outside the root and moved under it before the UI manager and
        // the screens are added, so they wait too.
        root.SetActive(false);
        root.AddChild("Assets").Add<AssetsManager>();
        data = &root.AddChild("Data").Add<GameDataManager>(store);
        jv::Object& canvas = jv::CreateCanvas(*scene, "Canvas");
        canvas.SetParent(&root);
        ui = &canvas.Add<UIManager>();
        screens::BuildScreens(canvas);
        root.AddChild("Runner").Add<MiniGameSystemManager>();
        root.AddChild("Micro").Add<MicroGameSystemManager>();
        levels = &root.AddChild("Levels").Add<LevelManager>();
        root.AddChild("RateUs").Add<RateUsManager>();
        root.Add<GameManager>(OneGameSettings("E", kGame));
        root.SetActive(true);
    }

    // Ends the running level and lets the finish delay and the disposal run.
    void EndLevel(bool won) {
        // A failed assertion leaves just this helper, not the test that called it, so tests go on
        // to check what they need themselves.
        ASSERT_NE(Running(), nullptr);
        Running()->FinishMiniGame(won, 0.0f);
        Seconds(2.0f);
    }
};

}  // namespace screens_test
