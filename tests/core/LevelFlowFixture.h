/*
 * Build resets the static state, registers in-memory assets and assembles the managers under one
 * root object; Start then sends the remote configuration event and runs frames until the loads
 * have landed. From there a test steps time with Frames or Seconds, acts through Running,
 * OpenMicro and CloseMicro, and compares the trace. The SDK, mini-game, micro games and popups all
 * write to that one trace, so the order of events across them can be checked. Build has to come
 * before the other helpers, as it creates the scene and fills the pointers they use.
 */
#pragma once
// A whole game scene with the real managers, a tiny mini-game and tiny micro games, a stand-in SDK and a
// stepped clock. Everything that happens is written to `trace`, in order.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetsManager.h"
#include "core/BaseUI.h"
#include "core/EngineFrames.h"
#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/LogCapture.h"
#include "core/MicroGameManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/RateUsManager.h"
#include "core/ScreenEvents.h"
#include "core/SdkBridge.h"
#include "core/TestStore.h"
#include "core/TutorialManager.h"
#include "core/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace flow {

using namespace MiniGameSystem;
using Trace = std::vector<std::string>;

// A static inside an inline function is one object for the whole program, so every source file
// including this header shares the same trace. It keeps its entries between tests until Build
// clears it.
inline Trace& TheTrace() {
    static Trace trace;
    return trace;
}
inline void Note(std::string entry) {
    TheTrace().push_back(std::move(entry));
}

// Records what the game asks of the SDK and lets the test send bus events.
class StandInSdk final : public SdkBridge {
public:
    // Keeps the owner's life id instead of a reference to the owner, so Send can ask later whether
    // it still exists. Ids start at 1 because the counter is raised first; 0 is never handed out.
    BusListenerId AddListener(std::string_view event, const jv::Owner& owner, DataListener listener) override {
        _listeners.push_back({std::string(event), ++_nextId, owner.Life(), std::move(listener)});
        return _nextId;
    }
    // Ids are unique across events, so the id alone finds the entry and the event name isn't
    // needed.
    void RemoveListener(std::string_view, BusListenerId id) override {
        std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
    }
    void TrackLevelStart() override { Note("sdk:LevelStart"); }
    void TrackLevelEnd() override { Note("sdk:LevelEnd"); }
    void SendAnalyticEvent(std::string_view name, const AnalyticParameters&, bool) override {
        Note("sdk:event " + std::string(name));
    }
    void ShowInterstitialAd() override { Note("sdk:Interstitial"); }
    // An ad is reported as ready every time, so the game can take its rewarded path. Showing one
    // just leaves a note and sends no result back.
    bool IsRewardedAdReady() override { return true; }
    void ShowRewardedAd(const std::string& placement) override { Note("sdk:Rewarded " + placement); }
    void SetActiveCamera(jv::Camera* camera) override { Note(camera ? "sdk:Camera" : "sdk:NoCamera"); }
    // An entry in remote wins over the fallback, even when its text is empty.
    std::optional<std::string> RemoteString(std::string_view key, std::optional<std::string> fallback) override {
        const auto found = remote.find(std::string(key));
        return found != remote.end() ? std::optional(found->second) : fallback;
    }

    void Send(std::string_view event, const std::any& data) {
        // Works on a copy because a listener may add or remove listeners while it runs, which
        // would invalidate the loop over the real list. Those added during a send first hear the
        // next one. The life check is made right before each call, since an earlier listener may
        // have destroyed a later one's owner.
        const auto listeners = _listeners;
        for (const Listener& listener : listeners) {
            if (listener.event == event && listener.owner.IsAlive()) {
                listener.call(data);
            }
        }
    }
    // Entries whose owner has died stay in the list until they are removed, so they are left out
    // of the count here.
    std::size_t ListenerCount(std::string_view event) const {
        return static_cast<std::size_t>(std::count_if(_listeners.begin(), _listeners.end(), [event](const Listener& l) {
            return l.event == event && l.owner.IsAlive();
        }));
    }

    std::map<std::string, std::string> remote;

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

// The tiny mini-game: notes its hooks; the test drives its play.
class TestMiniGame final : public MiniGameManager {
public:
    // The two flags come from FlowOptions by way of the template in RegisterAssets and decide what
    // HasFailScreen and HasOwnRestartSystem answer.
    TestMiniGame(MiniGameManagerSettings settings, bool hasFailScreen, bool ownRestart)
        : MiniGameManager(std::move(settings)), _hasFailScreen(hasFailScreen), _ownRestart(ownRestart) {}

    // Relies on the template having added a camera to the same object.
    jv::Camera* MiniGameCamera() override { return GetObject().Get<jv::Camera>(); }
    jv::Object* MiniGameCanvas() override { return nullptr; }
    bool HasFailScreen() const override { return _hasFailScreen; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return _ownRestart; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t variant) override { Note("mini:before " + std::to_string(variant)); }
    void OnJustAfterMiniGameActivated() override { Note("mini:after"); }
    void OnJustBeforeMiniGameDeActivated() override { Note("mini:beforeDeactivate"); }
    void OnJustAfterMiniGameDeActivated() override { Note("mini:afterDeactivate"); }

private:
    bool _hasFailScreen;
    bool _ownRestart;
};

class TestMicroGame final : public MicroGameManager {
public:
    using MicroGameManager::MicroGameManager;

protected:
    void OnJustBeforeMicroGameActivated() override { Note(Label() + ":before"); }
    void OnJustAfterMicroGameActivated() override { Note(Label() + ":started"); }
    void OnJustBeforeMicroGameDeActivated() override { Note(Label() + ":closing"); }
    void OnJustAfterMicroGameDeActivated() override {}

private:
    // The name is part of each entry, so the notes of Spinner and of the item offer can be told
    // apart in one trace.
    std::string Label() const { return "micro " + std::string(Name(MicroGameType())); }
};

// A condition that never refuses to open a micro game, so a test doesn't have to meet real opening
// rules. Whether it should also be open during play is fixed by staysOpen.
class AlwaysOpens final : public MicroGameOpenCondition {
public:
    AlwaysOpens(bool is2D, bool staysOpen) : _is2D(is2D), _staysOpen(staysOpen) {}
    bool Is2D() const override { return _is2D; }

protected:
    bool _CheckMicrogameCanBeOpened(MiniGameTypes, bool, const std::string&, bool, int32_t) const override {
        return true;
    }
    bool _CheckMicrogameShouldBeOpenDuringGame(MiniGameTypes, MicroGameTypes, bool, const std::string&,
                                               bool) const override {
        return _staysOpen;
    }

private:
    bool _is2D;
    bool _staysOpen;
};

// A screen that only notes its opening and closing.
class TestPopup final : public PopupUI {
public:
    using PopupUI::PopupUI;
    // Holds a copy of what the latest opening was given, so a test can inspect it afterwards.
    BaseUI::Parameters lastParameters;

protected:
    void OnBeforeOpen(const Parameters& parameters) override {
        lastParameters = parameters;
        Note("popup " + std::to_string(ToInt(PopupType())) + " open");
    }
    void OnAfterOpen(const Parameters&) override {}
    void OnBeforeClose() override { Note("popup " + std::to_string(ToInt(PopupType())) + " close"); }
    void OnAfterClose() override {}
};

// Notes nothing, so opening and closing the game panel adds no entries to the trace.
class TestPanel final : public PanelUI {
public:
    TestPanel() : PanelUI(PanelTypes::GamePanel) {}

protected:
    void OnBeforeOpen(const Parameters&) override {}
    void OnAfterOpen(const Parameters&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
};

inline constexpr MiniGameTypes kGame = MiniGameTypes::SpinningPendulum;  // label A
// Micro-game numbers count from 1, while the enum, the prefab list and the open conditions count
// from 0. Number 3 is therefore index 2 everywhere below, and its asset key is "micro/3".
inline constexpr int kSpinner = 3;                                       // micro-game number of Spinner (3D)
inline constexpr int kItemOffer = 6;  // micro-game number of RewardedObjectPopupItemRW (2D)
using coretest::kFrame;
inline constexpr int kLoadFrames = 6;  // enough for the list, template and micro-game loads to land

// The defaults give a game in which everything loads. Setting a list or template flag to false
// leaves that piece out, so a test can follow the flow when a load finds nothing.
struct FlowOptions {
    std::string levelOrder = "\"Aa\",\"Ab\",\"Ac\"";
    bool hasFailScreen = false;
    bool ownRestart = false;
    bool miniGameList = true;
    bool microGameList = true;
    bool miniGameTemplate = true;
    bool spinnerTemplate = true;
};

class LevelFlowTest : public ::testing::Test {
protected:
    // The scene goes first, so its objects are destroyed while the SDK, the assets and the
    // conditions are still there. The SDK is then uninstalled because it is a member of this
    // fixture and would leave a dangling pointer behind.
    void TearDown() override {
        scene.reset();
        coretest::ResetEngineTime();
        SdkBridge::Install(nullptr);
        jv::Assets::Clear();
        MicroGameConditionWrapper::OpenConditions = {};
    }

    // The managers keep static state that outlives a scene, so all of it is reset before the new
    // one is made. The SDK with its LevelOrder and the assets must also be in place before
    // BuildScene, which switches the managers on.
    void Build(const FlowOptions& options = {}) {
        TheTrace().clear();
        GameConfig::RestoreDefaults();
        LevelManager::ResetForTests();
        GameManager::ResetForTests();
        MiniGameSystemManager::ResetForTests();
        TutorialManager::ResetForTests();
        UIManager::ResetRecords();
        coretest::ResetEngineTime();
        SdkBridge::Install(&sdk);
        sdk.remote["LevelOrder"] = options.levelOrder;
        RegisterAssets(options);
        scene = std::make_unique<jv::Scene>();
        scene->MakeCurrent();
        BuildScene();
    }

    template <class T>
    static void Offer(std::string key, T asset) {
        // The asset is moved into one shared object when it is registered, and each load returns
        // that same object rather than a new copy.
        jv::Assets::Register<T>(std::move(key),
                                [shared = std::make_shared<const T>(std::move(asset))] { return shared; });
    }

    void RegisterAssets(const FlowOptions& options) {
        // Copied into locals because the template keeps its lambda and runs it later, when the
        // options reference may no longer be valid.
        const bool failScreen = options.hasFailScreen;
        const bool ownRestart = options.ownRestart;
        Offer("mini/A", jv::Template(
                            "A",
                            [failScreen, ownRestart](jv::Object& root) {
                                root.Add<jv::Camera>();
                                root.Add<TestMiniGame>(MiniGameManagerSettings{.gameType = kGame, .endGameScore = 40},
                                                       failScreen, ownRestart);
                            },
                            false));
        for (int number : {kSpinner, kItemOffer}) {
            const bool is2D = number == kItemOffer;
            Offer("micro/" + std::to_string(number),
                  jv::Template(
                      "micro",
                      [is2D](jv::Object& root) { root.Add<TestMicroGame>(MicroGameManagerSettings{.is2DGame = is2D}); },
                      false));
        }
        MiniGamesPrefabList minis;
        // One slot per game type, left empty except for the game under test. With miniGameTemplate
        // off that slot stays empty too, although "mini/A" itself is still registered.
        minis.MiniGamePrefabs.resize(kMiniGameTypeCount);
        if (options.miniGameTemplate) {
            minis.MiniGamePrefabs[ToInt(kGame)] = {"mini/A"};
        }
        MicroGamesPrefabList micros;
        micros.MicroGamePrefabs.resize(kMicroGameTypeCount);
        if (options.spinnerTemplate) {
            micros.MicroGamePrefabs[kSpinner - 1] = {"micro/3"};
        }
        micros.MicroGamePrefabs[kItemOffer - 1] = {"micro/6"};
        if (options.miniGameList) {
            Offer("lists/mini", minis);
        }
        if (options.microGameList) {
            Offer("lists/micro", micros);
        }
        // The conditions are static and shared by all tests, so TearDown clears them again. Their
        // first flag has to match the is2DGame setting of the templates above: Spinner is 3D, the
        // item offer 2D.
        MicroGameConditionWrapper::OpenConditions[kSpinner - 1] = std::make_shared<AlwaysOpens>(false, false);
        MicroGameConditionWrapper::OpenConditions[kItemOffer - 1] = std::make_shared<AlwaysOpens>(true, false);
    }

    void BuildScene() {
        GameManagerSettings settings{{"lists/mini"}, {"lists/micro"}, {}};
        for (const char* id : {"Aa", "Ab", "Ac"}) {
            settings.levelManagerLevelList.Levels.push_back({id, 0, *ParseLevelId(id), kGame});
        }
        settings.levelManagerLevelList.Levels[1].miniGameLevelIndex = 1;
        jv::Object& root = scene->CreateObject("GameManager");
        // The root is off while its children are added and is switched on once the last component
        // is in place, so no manager starts working in a half-built scene.
        root.SetActive(false);
        root.AddChild("Assets").Add<AssetsManager>();
        data = &root.AddChild("Data").Add<GameDataManager>(store);
        jv::Object& canvas = root.AddChild("Canvas");
        ui = &canvas.Add<UIManager>(UIManagerSettings{.overlaysParent = &canvas.AddChild("Overlays")});
        canvas.AddChild("Panel").Add<TestPanel>();
        for (PopupTypes type :
             {PopupTypes::LevelCompletePopup, PopupTypes::SecondChanceRetryPopup, PopupTypes::SecondChanceSkipPopup}) {
            // All three objects carry the same name, so the popups map, keyed by type, is how a
            // test reaches a particular one. They start switched off until the game opens them.
            jv::Object& popup = canvas.AddChild("Popup");
            popups[type] = &popup.Add<TestPopup>(type);
            popup.SetActive(false);
        }
        jv::Object& runnerObject = root.AddChild("Runner");
        runner = &runnerObject.Add<MiniGameSystemManager>();
        std::vector<MicroGameConditionWrapper> wrappers{{static_cast<MicroGameTypes>(kSpinner - 1)},
                                                        {static_cast<MicroGameTypes>(kItemOffer - 1)}};
        micro = &root.AddChild("Micro").Add<MicroGameSystemManager>(wrappers);
        levels = &root.AddChild("Levels").Add<LevelManager>();
        root.AddChild("RateUs").Add<RateUsManager>();
        game = &root.Add<GameManager>(settings);
        root.SetActive(true);
        SubscribeTrace();
    }

    void SubscribeTrace() {
        // The runner is the owner of these subscriptions, so this has to be called after
        // BuildScene has created it.
        LevelManager::LevelSessionStarted.Subscribe(*runner, [] { Note("level:started"); });
        LevelManager::LevelSessionCompleted.Subscribe(*runner, [](const LevelCompletionPayload& payload) {
            Note(payload.isSuccessful ? "level:won" : "level:lost");
        });
        LevelManager::LevelRestarted.Subscribe(*runner, [] { Note("level:restarted"); });
    }

    // Remote configuration arrives, and the frames run until the first level is playing or waiting.
    void Start(bool success = true) {
        // The event carries its result as a bool inside std::any. Passing false plays through a
        // failed fetch, and the same number of frames runs either way.
        sdk.Send(kRemoteConfigFetchedEvent, std::any(success));
        Frames(kLoadFrames);
    }

    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            coretest::RunEngineFrame(*scene, seconds);
        }
    }
    // The division is cut down to whole frames and one is added, so the time run is not short of
    // the request: a span of 2.5 frames gives 2 + 1 = 3.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

    MiniGameManager* Running() const { return MiniGameSystemManager::CurrentMiniGameManager(); }
    MicroGameManager* OpenMicro() const {
        // With several open, the last in the list is taken; with none the answer is null, so
        // callers check before using it.
        return micro->OpenMicroGames().empty() ? nullptr : micro->OpenMicroGames().back().Get();
    }
    // Closes the open micro game as a player would, and lets its end reach everyone.
    void CloseMicro() {
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // next line.
        ASSERT_NE(OpenMicro(), nullptr);
        OpenMicro()->HandleMicroGameClosing(false);
        // The closing reaches the other managers during a frame, so one is run before the test
        // looks at the result.
        Frames(1);
    }
    int Count(const std::string& entry) const {
        // Compares whole entries: "mini:before" doesn't count "mini:before 1", so the variant has
        // to be part of the text.
        return static_cast<int>(std::count(TheTrace().begin(), TheTrace().end(), entry));
    }
    // The trace entries from `first` on, as one text, for readable comparisons.
    static std::string Joined(const Trace& entries) {
        std::string text;
        for (const auto& entry : entries) {
            text += entry + "\n";
        }
        return text;
    }

    // The scene is declared after the SDK, the store and the log, so it would be destroyed before
    // them even without TearDown. The raw pointers below belong to the scene and must not be used
    // once it has been reset.
    StandInSdk sdk;
    TestStore store;
    LogCapture log;
    std::unique_ptr<jv::Scene> scene;
    GameManager* game = nullptr;
    GameDataManager* data = nullptr;
    UIManager* ui = nullptr;
    MiniGameSystemManager* runner = nullptr;
    MicroGameSystemManager* micro = nullptr;
    LevelManager* levels = nullptr;
    std::map<PopupTypes, TestPopup*> popups;
};

}  // namespace flow
