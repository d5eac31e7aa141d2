/*
 * Runs the developer console's SDK commands and the overlays some of them put on screen.
 * BindCommands gives the console static handlers, which share one DebuggingState reached through
 * State(). Overlays are OnGUIDrawers that enter themselves in a registry by id, and RunGuiPass
 * draws the registered ones. While the analytics display is open, a listener feeds incoming events
 * to an AnalyticsEventsList. The mediation test suite takes two runs: ShowIronSrcDebugger saves a
 * flag in the first, and HandleMediationDebug has to read it in the next before the same command
 * launches the suite.
 */
#include "sdk/debugging/Debugging.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "devtools/ConsoleBindings.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Alert.h"
#include "sdk/ads/QuenzarIronSource.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/data/UserData.h"
#include "sdk/debugging/DebuggingGui.h"
#include "sdk/debugging/EventsWindow.h"
#include "sdk/debugging/InGamePopups.h"
#include "sdk/debugging/ProjectGitStatus.h"
#include "sdk/remoteconfig/QuenzarFirebase.h"
#include "sdk/utilities/Utilities.h"

namespace com::quenzar::sdk {
namespace {

constexpr int kConfigEntriesAPage = 4;
constexpr int kFpsAverageFrames = 10;
constexpr const char* kOnUpdate = "Unity_OnUpdate";
constexpr const char* kAllPlatformsEvent = "InternalAnalytic_EventOccuredForAllPlatforms";
constexpr const char* kRestartNotice = "__PleaseRestartApp";
constexpr const char* kInGameAdsDrawer = "InGameAdsDebugging";

// ConfigText shows the values of these keys as asterisks. A key that is not listed here appears in
// the configuration popup in full, so a new key whose value should stay hidden has to be added.
constexpr SDKConfigKeys kMaskedKeys[] = {
    SDKConfigKeys::STR_IRON_SRC_APP_KEY_IOS,
    SDKConfigKeys::STR_IRON_SRC_APP_KEY_ANDROID,
    SDKConfigKeys::STR_ADJUST_APP_TOKEN,
    SDKConfigKeys::STR_ADJUST_INTERSTITIAL_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_BANNER_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_REWARDED_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_REWARDED_OPP_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_UCS_ID,
    SDKConfigKeys::STR_ADJUST_REMOTE_CONFIG_ID,
    SDKConfigKeys::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID,
    SDKConfigKeys::STR_FACEBOOK_CLIENT_TOKEN,
    SDKConfigKeys::STR_GAMEANALYTICS_GAME_KEY_ANDROID,
    SDKConfigKeys::STR_GAMEANALYTICS_SECRET_KEY_ANDROID,
    SDKConfigKeys::STR_GAMEANALYTICS_GAME_KEY_IOS,
    SDKConfigKeys::STR_GAMEANALYTICS_SECRET_KEY_IOS,
    SDKConfigKeys::STR_ADMOB_APP_ID_ANDROID,
    SDKConfigKeys::STR_ADMOB_APP_ID_IOS,
    SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
    SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
    SDKConfigKeys::STR_ANZU_APP_KEY_IOS,
    SDKConfigKeys::STR_ANZU_APP_KEY_ANDROID,
};

// The default values describe "everything closed", which ResetForTests relies on when it assigns
// an empty state. Each toggle flag is true exactly while its drawer pointer is set, so the toggles
// use the pointer without a null check.
struct DebuggingState {
    bool _mediationDebugSession = false;
    bool _isAnalyticsOpen = false;
    bool _timeScaleToggle = false;
    std::unique_ptr<OnGUIDrawer> _timeScaleDrawer;
    bool _fpsToggle = false;
    std::unique_ptr<OnGUIDrawer> _fpsDrawer;
    float fpsSum = 0.0f;
    int fpsFrames = 0;
    float shownFps = 0.0f;
    std::unique_ptr<OnGUIDrawer> inGameAdsDrawer;
    std::unique_ptr<OnGUIDrawer> restartNotice;
    std::unique_ptr<AnalyticsEventsList> events;
    jv::Ref<jv::Object> eventsWindow;  // the window's canvas
    // Empty until a resolution has been chosen through the commands; from then on it takes
    // precedence over the screen's own size.
    std::optional<Resolution> resolution;
    std::function<void(Resolution)> applyResolution;
};

DebuggingState& State() {
    static DebuggingState state;
    return state;
}

bool IsMasked(SDKConfigKeys key) {
    return std::find(std::begin(kMaskedKeys), std::end(kMaskedKeys), key) != std::end(kMaskedKeys);
}

std::string ConfigText(SDKConfigKeys key) {
    const Value value = SDKConfig::GetConfigSafe(key);
    std::string text = value.Empty() ? std::string() : ToText(value);
    if (IsMasked(key)) {
        // Masking keeps the length, one asterisk for each byte, so an unset value can still be
        // told from a set one.
        std::fill(text.begin(), text.end(), '*');
    }
    return text;
}

void SetResolution(Resolution resolution) {
    auto& state = State();
    state.resolution = resolution;
    // Without an applier the choice is only remembered, and CurrentResolution reports it all the
    // same.
    if (state.applyResolution) {
        state.applyResolution(resolution);
    }
}

void OnFpsUpdate() {
    auto& state = State();
    const float delta = jv::Time::Delta();
    // Guards the division. A frame with no delta adds nothing to the sum but still counts as one
    // of the ten. Otherwise the frame's rate is the time scale over the delta: scale 0.5 with a
    // delta of 0.01 counts as 50.
    if (delta > 0.0f) {
        state.fpsSum += jv::Time::Scale() / delta;
    }
    // The shown number changes once every ten frames, which keeps it readable, and sum and count
    // then start afresh.
    if (++state.fpsFrames >= kFpsAverageFrames) {
        state.shownFps = state.fpsSum / static_cast<float>(kFpsAverageFrames);
        state.fpsSum = 0.0f;
        state.fpsFrames = 0;
    }
}

NoArgCallback FpsListener() {
    // Built anew for both adding and removing, so removal depends on two callbacks made from the
    // same function being equal. A lambda with captures would not do here.
    return NoArgCallback::Of(&OnFpsUpdate);
}

void OnAnalyticEvent(const Value& data) {
    auto& state = State();
    const auto* event = data.TryAs<AnalyticEvent>();
    // Events that arrive with no list open, or whose data is not an AnalyticEvent, are ignored.
    if (!state.events || !event) {
        return;
    }
    state.events->Add(event->first, event->second, jv::Time::UnscaledNow());
}

DataCallback EventsListener() {
    return DataCallback::Of(&OnAnalyticEvent);
}

// Serves as the window's close handler and as the clean-up in ResetForTests. The order matters:
// first no more events come in, then the window goes, and the list it was opened on is freed last.
void CloseAnalyticEvents() {
    auto& state = State();
    QuenzarSDK::RemoveListener(kAllPlatformsEvent, EventsListener());
    state._isAnalyticsOpen = false;
    // There is no window if the display was opened without a current scene.
    if (jv::Object* window = state.eventsWindow.Get()) {
        window->SetActive(false);
        window->Destroy();
    }
    state.eventsWindow.Reset();
    state.events.reset();
}

}  // namespace

// ----- resolution -----

Resolution Debugging::Scaled(Resolution resolution, float factor) {
    const auto side = [factor](int length) {
        // Truncates, then keeps each side at 1 or more: 5 by 0.5 gives 2, and 1 by 0.5 gives 0,
        // raised to 1. Because of the truncation, scaling up and back down need not return to the
        // starting size.
        return std::max(1, static_cast<int>(static_cast<float>(length) * factor));
    };
    return {side(resolution.width), side(resolution.height)};
}

Resolution Debugging::GetResolution() {
    // A chosen resolution is the base for the next step, so repeated commands build on each other
    // instead of starting from the screen size.
    if (State().resolution) {
        return *State().resolution;
    }
    return {static_cast<int>(jv::Screen::Width()), static_cast<int>(jv::Screen::Height())};
}

void Debugging::SetResolutionApplier(std::function<void(Resolution)> applier) {
    // A resolution chosen earlier is not passed to the new applier; it is first called at the next
    // change.
    State().applyResolution = std::move(applier);
}

void Debugging::IncrRes() {
    SetResolution(Scaled(GetResolution(), kIncreaseFactor));
}

void Debugging::DecrRes() {
    SetResolution(Scaled(GetResolution(), kDecreaseFactor));
}

std::string Debugging::CurrentResolution() {
    const Resolution resolution = GetResolution();
    return fmt::format("{} x {}", resolution.width, resolution.height);
}

// ----- configuration popup -----

std::vector<std::string> Debugging::ConfigPages() {
    std::vector<std::string> pages;
    std::string page;
    // Relies on the keys being numbered from 0 without gaps up to the count. Ten keys would give
    // pages of 4, 4 and 2.
    for (int index = 0; index < kSDKConfigKeyCount; ++index) {
        const auto key = static_cast<SDKConfigKeys>(index);
        page += std::string(SDKConfigKeyName(key)) + " :\n" + ConfigText(key);
        if ((index + 1) % kConfigEntriesAPage == 0) {
            pages.push_back(std::move(page));
            // A moved-from string has an unspecified content, so it is cleared before the next
            // page is built in it.
            page.clear();
        } else {
            page += "\n";
        }
    }
    // Only a last page that is not full is left over here; when the count divides by four there is
    // nothing to add and no blank page appears.
    if (!page.empty()) {
        pages.push_back(std::move(page));
    }
    return pages;
}

void Debugging::ShowConfigPage(const std::vector<std::string>& pages, std::size_t page) {
    // Also covers an empty list of pages, for which no popup is shown.
    if (page >= pages.size()) {
        return;
    }
    std::vector<ButtonInfo> buttons;
    if (page + 1 < pages.size()) {
        // The buttons are pressed after this call has returned, so each one captures its own copy
        // of the pages and of the page index.
        buttons.emplace_back(
            "Next", [pages, page] { ShowConfigPage(pages, page + 1); }, nullptr, true);
    }
    if (page > 0) {
        buttons.emplace_back(
            "Prev", [pages, page] { ShowConfigPage(pages, page - 1); }, nullptr, true);
    }
    const auto autoSize = [](jv::Text& text) {
        text.layout.bestFit = true;
        text.layout.wrap = true;
    };
    // The index counts from 0 and the title from 1: index 0 of 3 pages reads "[1/3]".
    InGamePopups::ShowPopup({fmt::format("SDK Configuration[{}/{}]", page + 1, pages.size()), nullptr},
                            {pages[page], autoSize}, ButtonInfo("Close"), buttons);
}

void Debugging::ShowConfigValues() {
    ShowConfigPage(ConfigPages(), 0);
}

// ----- mediation -----

void Debugging::CopyUserId() {
    jv::SetClipboardText(UserData::Load("USER_APP_WISE_UID", ""));
}

void Debugging::IronSourceValidator() {
    QuenzarIronSource::ValidateIntegration();
}

void Debugging::HandleMediationDebug() {
    // Only ever turns the session on. The flag is read when this is called, so saving it later in
    // the same run does not start a session; that is why ShowIronSrcDebugger asks for a restart.
    if (UserData::Load(SDKConstants::UserDataKeys::USER_MED_TEST_SUITE_STATUS, false)) {
        State()._mediationDebugSession = true;
    }
}

bool Debugging::MediationDebugSession() {
    return State()._mediationDebugSession;
}

void Debugging::ToggleInGameAdsDebug() {
    auto& state = State();
    // The registry decides whether the overlay is on, not the pointer: a drawer that was destroyed
    // while the pointer still held it counts as off and is replaced below.
    if (OnGUIDrawer::IsRegistered(kInGameAdsDrawer)) {
        if (state.inGameAdsDrawer) {
            state.inGameAdsDrawer->Destroy();
        }
        state.inGameAdsDrawer.reset();
        return;
    }
    state.inGameAdsDrawer = std::make_unique<OnGUIDrawer>(kInGameAdsDrawer);
    state.inGameAdsDrawer->SetOnGUI(
        DebuggingGui::InGameAdsButton([](bool on) { QuenzarSDK::ToggleInGameAdsDebug(Value(), on); }));
}

void Debugging::ShowIronSrcDebugger() {
    auto& state = State();
    const auto flag = SDKConstants::UserDataKeys::USER_MED_TEST_SUITE_STATUS;
    // Outside a debug session the command only prepares the next run: it stores the flag and shows
    // the restart notice.
    if (!state._mediationDebugSession) {
        UserData::Save(flag, true);
        // The user is about to close the application, so the flag is written at once instead of at
        // the end of the frame.
        UserData::ForceSyncSaveData();
        if (!state.restartNotice || !state.restartNotice->Registered()) {
            state.restartNotice = std::make_unique<OnGUIDrawer>(kRestartNotice);
            state.restartNotice->SetOnGUI(DebuggingGui::RestartNotice());
        } else {
            OnGUIDrawer refused(kRestartNotice);  // logged; the open notice stays
        }
        return;
    }
    // Launches now if mediation has already initialised, otherwise when it does. The flag is
    // captured by value because the callback may run after this function has returned.
    QuenzarSDK::DoIfOrWhenOccured("OnMediationSdkInitializedEvent", NoArgCallback::Make(jv::Owner::Forever(), [flag] {
                                      QuenzarIronSource::LaunchTestSuite();
                                      // Cleared once the suite has been launched, so the run after
                                      // this one is an ordinary one. The session stays on in
                                      // memory, and the command can launch the suite again in this
                                      // run.
                                      UserData::Save(flag, false);
                                      UserData::ForceSyncSaveData();
                                  }));
}

bool Debugging::AreBannerAdsEnabled() {
    // The SDK is asked for "disabled" while the console shows "enabled", hence the negation here
    // and in the interstitial getter.
    return !QuenzarSDK::AreBannerAdsDisabled();
}

void Debugging::SetAreBannerAdsEnabled(bool enabled) {
    enabled ? QuenzarSDK::EnableBanner() : QuenzarSDK::DisableBanner();
}

bool Debugging::AreInterstitialAdsEnabled() {
    return !QuenzarSDK::AreInterstitialAdsDisabled();
}

void Debugging::SetAreInterstitialAdsEnabled(bool enabled) {
    enabled ? QuenzarSDK::EnableInterstitial() : QuenzarSDK::DisableInterstitial();
}

// ----- analytics -----

void Debugging::ShowAnalyticEvents() {
    auto& state = State();
    // A second opening would replace the list under the open window and add the listener again.
    if (state._isAnalyticsOpen) {
        return;
    }
    state._isAnalyticsOpen = true;
    // The list has to exist before the listener is added, since OnAnalyticEvent drops events while
    // there is none.
    state.events = std::make_unique<AnalyticsEventsList>();
    QuenzarSDK::AddListener(kAllPlatformsEvent, EventsListener());
    // Without a scene the events are still collected and can be reached through
    // OpenAnalyticsEvents; the display counts as open.
    if (jv::Scene::HasCurrent()) {
        state.eventsWindow = EventsWindow::Open(jv::Scene::Current(), *state.events, CloseAnalyticEvents).GetObject();
    }
}

AnalyticsEventsList* OpenAnalyticsEvents() {
    // Null while the display is closed. The state owns the list, so the pointer must not be kept
    // beyond CloseAnalyticEvents.
    return State().events.get();
}

void Debugging::SetFirebaseLogLevel(FirebaseLogLevel level) {
    QuenzarFirebase::SetLogLevel(level);
}

void Debugging::CrashlyticsFakeCrash() {
    // Nothing here catches this; it travels on to whoever invoked the command.
    throw std::runtime_error(kFakeCrashMessage);
}

// ----- timing and performance -----

void Debugging::ToggleTimeScaleDisplay() {
    auto& state = State();
    if (state._timeScaleToggle) {
        state._timeScaleDrawer->Destroy();
        state._timeScaleDrawer.reset();
        state._timeScaleToggle = false;
        return;
    }
    state._timeScaleToggle = true;
    state._timeScaleDrawer = std::make_unique<OnGUIDrawer>("TimeScaleDrawer");
    // The lambda reads the scale anew whenever the box asks for it, so the box follows later
    // changes.
    state._timeScaleDrawer->SetOnGUI(
        DebuggingGui::ValueBox([] { return jv::Time::Scale(); }, DebuggingGui::kBoxHeight));
}

void Debugging::ToggleFPSCounter() {
    auto& state = State();
    if (state._fpsToggle) {
        // The per-frame listener goes together with the drawer; left behind, it would go on
        // counting with no box to show it, and the next opening would add another.
        QuenzarSDK::RemoveListener(kOnUpdate, FpsListener());
        state._fpsDrawer->Destroy();
        state._fpsDrawer.reset();
        state._fpsToggle = false;
        return;
    }
    state._fpsToggle = true;
    // Frames left from an earlier, unfinished group of ten must not enter the new average. The
    // number shown stays at its last value until ten new frames are in.
    state.fpsSum = 0.0f;
    state.fpsFrames = 0;
    QuenzarSDK::AddListener(kOnUpdate, FpsListener());
    state._fpsDrawer = std::make_unique<OnGUIDrawer>("FPS Counter");
    state._fpsDrawer->SetOnGUI(DebuggingGui::ValueBox([] { return State().shownFps; }, 0.0f));
}

// ----- user data and build -----

void Debugging::DeleteUserData() {
    UserData::DeleteUserData();
}

void Debugging::ShowGitHeads() {
    std::string text;
    for (const auto& [key, value] : ProjectGitStatus::GitRevisions()) {
        text += key + ":\n" + value + ":\n";
    }
    // Removes the line break after the last entry. The cast is needed because std::isspace is
    // undefined for negative char values, which bytes of non-ASCII text can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    if (jv::Scene::HasCurrent()) {
        jv::Alert::Show(jv::Scene::Current(), jv::Owner::Forever(), {.title = "Git Revisions", .message = text});
    }
}

std::string Debugging::Version() {
    return NativeUtilities::AppVersion() + "(" + NativeUtilities::BuildNumber() + ")";
}

// ----- states -----

bool Debugging::IsAnalyticsOpen() {
    return State()._isAnalyticsOpen;
}
bool Debugging::IsTimeScaleDisplayOpen() {
    return State()._timeScaleToggle;
}
bool Debugging::IsFpsCounterOpen() {
    return State()._fpsToggle;
}
float Debugging::ShownFps() {
    return State().shownFps;
}

// Open displays are closed through their usual paths first, because those also remove the
// listeners from the SDK; clearing the state alone would leave them subscribed.
void Debugging::ResetForTests() {
    auto& state = State();
    if (state._isAnalyticsOpen) {
        CloseAnalyticEvents();
    }
    if (state._fpsToggle) {
        ToggleFPSCounter();
    }
    if (state._timeScaleToggle) {
        ToggleTimeScaleDisplay();
    }
    if (state.inGameAdsDrawer) {
        state.inGameAdsDrawer->Destroy();
    }
    if (state.restartNotice) {
        state.restartNotice->Destroy();
    }
    // Also forgets the chosen resolution, its applier and the mediation session.
    state = {};
}

namespace {

// The client's levels, offered from its default, Warning.
devtools::ParameterDeclaration FirebaseLogLevelParameter() {
    using Level = FirebaseLogLevel;
    devtools::ParameterDeclaration parameter;
    parameter.name = "logLevel";
    parameter.defaultValue = devtools::EnumValue{static_cast<std::int64_t>(Level::Warning)};
    parameter.enumMembers = devtools::EnumMembers<Level>({{"Verbose", Level::Verbose},
                                                          {"Debug", Level::Debug},
                                                          {"Info", Level::Info},
                                                          {"Warning", Level::Warning},
                                                          {"Error", Level::Error},
                                                          {"Assert", Level::Assert}});
    return parameter;
}

}  // namespace

void Debugging::BindCommands(devtools::ConsoleBindings& bind) {
    // The handlers are static functions, so a binding needs no Debugging object to stay alive.
    bind.Method("Incr Res", "RESOLUTION", &IncrRes);
    bind.Method("Decr Res", "RESOLUTION", &DecrRes);
    bind.Method("Show Config Values", "SDK CONFIG", &ShowConfigValues);
    bind.Method("Copy User Id", "MEDIATION DEBUGGING", &CopyUserId);
    bind.Method("IronSource Validator", "MEDIATION DEBUGGING", &IronSourceValidator);
    bind.Method("Show IronSrc Debugger", "MEDIATION DEBUGGING", &ShowIronSrcDebugger);
    bind.Method("ToggleInGameAdsDebug", "MEDIATION DEBUGGING", &ToggleInGameAdsDebug);
    bind.Method("Show Analytic Events", "ANALYTICS DEBUGGING", &ShowAnalyticEvents);
    bind.Method("Toggle TimeScale Display", "TIMING DEBUGGING", &ToggleTimeScaleDisplay);
    bind.Method("Toggle FPS Counter", "PERFORMANCE DEBUGGING", &ToggleFPSCounter);
    bind.Method("Firebase Log Level", "ANALYTICS DEBUGGING", &SetFirebaseLogLevel, {FirebaseLogLevelParameter()});
    bind.Method("Crashlytics-FakeCrash", "ANALYTICS DEBUGGING", &CrashlyticsFakeCrash);
    bind.Method("Delete User Data", "USER DATA", &DeleteUserData);
    bind.Method("Show Git Heads", "APP INFO", &ShowGitHeads);
    bind.PropertyGetter("CurrentResolution", "RESOLUTION", &CurrentResolution);
    bind.Property("AreBannerAdsEnabled", "MEDIATION DEBUGGING", &AreBannerAdsEnabled, &SetAreBannerAdsEnabled);
    bind.Property("AreInterstitialAdsEnabled", "MEDIATION DEBUGGING", &AreInterstitialAdsEnabled,
                  &SetAreInterstitialAdsEnabled);
    bind.AutoCallProperty("Version", "APP INFO", &Version, false, true);
}

// ----- drawers -----

namespace {

std::map<std::string, OnGUIDrawer*>& _guiDrawers() {
    // Holds plain pointers and owns no drawer; an entry is valid because Destroy, which the
    // destructor also runs, takes it out. The map is sorted, so overlays draw in the order of
    // their ids.
    static std::map<std::string, OnGUIDrawer*> drawers;
    return drawers;
}

}  // namespace

OnGUIDrawer::OnGUIDrawer(std::string id) : identifier(std::move(id)) {
    auto& drawers = _guiDrawers();
    // A second drawer with a taken id is left unregistered: SetOnGUI and Destroy then do nothing
    // on it, and the first one keeps its entry.
    if (drawers.count(identifier) > 0) {
        QuenzarSDK::LogError("Debugging", "OnGuiDrawer already Instantiated! " + identifier);
        return;
    }
    // The registry keeps this address, so the drawer has to stay where it was built until Destroy;
    // the holders above keep theirs in a unique_ptr for as long as it is shown.
    drawers[identifier] = this;
    _registered = true;
    // With no scene the id is taken all the same, but there is no behaviour to carry an action, so
    // the drawer draws nothing.
    if (jv::Scene::HasCurrent()) {
        jv::Object& object = jv::Scene::Current().CreateObject("~OnGUIDrawer#" + identifier);
        _behaviourInstance = &object.Add<OnGUIDrawerBehaviour>();
    }
}

OnGUIDrawer::~OnGUIDrawer() {
    Destroy();
}

void OnGUIDrawer::SetOnGUI(std::function<void()> action) {
    // An action given to a refused drawer, or to one whose behaviour is gone, is dropped, not kept
    // for later.
    if (OnGUIDrawerBehaviour* behaviour = _behaviourInstance.Get(); _registered && behaviour) {
        behaviour->OnGUIAction = std::move(action);
    }
}

// A refused drawer holds nothing: it must not take the registered drawer's entry with it.
void OnGUIDrawer::Destroy() {
    if (!_registered) {
        return;
    }
    // Cleared first, so a second call, such as the destructor's after an explicit Destroy, returns
    // at once.
    _registered = false;
    _guiDrawers().erase(identifier);
    if (OnGUIDrawerBehaviour* behaviour = _behaviourInstance.Get()) {
        behaviour->GetObject().SetActive(false);
        behaviour->GetObject().Destroy();
    }
    _behaviourInstance.Reset();
}

bool OnGUIDrawer::IsRegistered(const std::string& id) {
    return _guiDrawers().count(id) > 0;
}

std::size_t OnGUIDrawer::Count() {
    return _guiDrawers().size();
}

void OnGUIDrawer::RunGuiPass() {
    // The actions are copied out before any of them runs, because an overlay may create or destroy
    // drawers, which would change the map during the walk. An overlay destroyed by an earlier one
    // in the same pass is therefore still drawn once more.
    std::vector<std::function<void()>> actions;
    for (const auto& [id, drawer] : _guiDrawers()) {
        if (OnGUIDrawerBehaviour* behaviour = drawer->_behaviourInstance.Get();
            behaviour && behaviour->GetObject().ActiveInHierarchy() && behaviour->OnGUIAction) {
            actions.push_back(behaviour->OnGUIAction);
        }
    }
    // A failing overlay is logged as any exception is (the console sees it) and the others still draw.
    for (const auto& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            jv::Log::Exception("An overlay failed to draw: {}", error.what());
        }
    }
}

// ----- the events list -----

std::string AnalyticsEventsList::Stamp(double unscaledSeconds) {
    const auto t = static_cast<long long>(unscaledSeconds);
    // Fractions of a second are cut off and the hours do not wrap at 24: 3725.9 gives "01:02:05",
    // 90000 gives "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, (t / 60) % 60, t % 60);
}

bool AnalyticsEventsList::Matches(const std::string& name, const std::string& filter) {
    // A case-sensitive search anywhere in the name; the empty filter lets everything through.
    return filter.empty() || name.find(filter) != std::string::npos;
}

void AnalyticsEventsList::Add(std::string name, DictionaryPtr parameters, double unscaledSeconds) {
    Shown shown{std::move(name), Stamp(unscaledSeconds), std::move(parameters)};
    if (Matches(shown.name, _filter)) {
        // Both lists run from newest to oldest, so new entries go to the front. The copy for the
        // filtered list has to be made before the entry is moved into the full one.
        _filtered.insert(_filtered.begin(), shown);
    }
    _events.insert(_events.begin(), std::move(shown));
}

void AnalyticsEventsList::SetFilter(std::string filter) {
    // The filtered list is kept current by Add, so an unchanged filter needs no rebuild.
    if (filter == _filter) {
        return;
    }
    _filter = std::move(filter);
    _filtered.clear();
    // Rebuilds from the full list, so events hidden by the previous filter come back, and walking
    // it front to back keeps the newest first.
    for (const Shown& shown : _events) {
        if (Matches(shown.name, _filter)) {
            _filtered.push_back(shown);
        }
    }
}

}  // namespace com::quenzar::sdk
