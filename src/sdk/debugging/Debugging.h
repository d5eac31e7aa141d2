#pragma once
// The SDK's commands on the in-game developer console: resolution steps, a paged view of the SDK's
// configuration, in-game-ad debugging, a live window of analytics events, frame-rate and time-scale
// overlays, a test exception, erasing the SDK's user data, and build information (BindCommands lists them
// in the console's order).
//
// The events window is an interface canvas (EventsWindow.h), so a finger can use it wherever the game runs.
// Small overlays are drawn in the immediate-mode GUI pass by OnGUIDrawer objects: each drawer has an
// identifier, and a second drawer with an identifier already in use is refused (logged) and does nothing,
// so it can neither draw nor remove the one that holds the identifier. The application runs the pass once
// a frame between DebugGui::BeginFrame and DebugGui::EndFrame with OnGUIDrawer::RunGuiPass.
//
// The resolution steps scale the resolution by 1.25 or 0.75 and never go below 1 x 1. All commands,
// drawers and popups run on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "sdk/core/Value.h"
#include "sdk/remoteconfig/FirebaseClient.h"

namespace devtools {
class ConsoleBindings;
}

namespace com::quenzar::sdk {

struct Resolution {
    int width = 0;   // pixels
    int height = 0;  // pixels
    bool operator==(const Resolution&) const = default;
};

class Debugging {
public:
    static constexpr float kIncreaseFactor = 1.25f;
    static constexpr float kDecreaseFactor = 0.75f;
    static constexpr const char* kFakeCrashMessage = "[IGNORE] CRASHLYTICS FAKE EXCEPTION";

    // ----- the commands -----
    static void IncrRes();
    static void DecrRes();
    static void ShowConfigValues();
    static void CopyUserId();
    // Asks the mediation client to check its integration; its findings go to the log.
    static void IronSourceValidator();
    static void ToggleInGameAdsDebug();
    // On a normal run: stores the test-suite flag and asks for a restart. On the run after: once the
    // mediation client has started, launches its test suite and clears the flag.
    static void ShowIronSrcDebugger();
    static void ShowAnalyticEvents();
    static void ToggleTimeScaleDisplay();
    static void ToggleFPSCounter();
    // Sets how much the first analytics provider's client writes to the log.
    static void SetFirebaseLogLevel(FirebaseLogLevel level);
    [[noreturn]] static void CrashlyticsFakeCrash();
    static void DeleteUserData();
    static void ShowGitHeads();
    static std::string CurrentResolution();
    static bool AreBannerAdsEnabled();
    static void SetAreBannerAdsEnabled(bool enabled);
    static bool AreInterstitialAdsEnabled();
    static void SetAreInterstitialAdsEnabled(bool enabled);
    static std::string Version();

    static void BindCommands(devtools::ConsoleBindings& bind);

    // The configuration's pages: four "name :\nvalue" entries a page, credentials masked with asterisks.
    static std::vector<std::string> ConfigPages();
    static void ShowConfigPage(const std::vector<std::string>& pages, std::size_t page);

    // ----- start-up hook (after the code is loaded) -----
    static void HandleMediationDebug();
    static bool MediationDebugSession();

    // ----- the resolution -----
    // Where a new resolution goes (the application scales its drawing); the starting resolution is the
    // screen's until one is set.
    static void SetResolutionApplier(std::function<void(Resolution)> applier);
    static Resolution GetResolution();
    // The step of the two commands: each side times the factor, truncated, and at least 1.
    static Resolution Scaled(Resolution resolution, float factor);

    // ----- states, for tests -----
    static bool IsAnalyticsOpen();
    static bool IsTimeScaleDisplayOpen();
    static bool IsFpsCounterOpen();
    static float ShownFps();
    static void ResetForTests();
};

// One immediate-mode overlay, drawn by its behaviour in every GUI pass while it lives.
class OnGUIDrawerBehaviour : public jv::Component {
public:
    std::function<void()> OnGUIAction;
};

class OnGUIDrawer {
public:
    explicit OnGUIDrawer(std::string identifier);
    ~OnGUIDrawer();
    OnGUIDrawer(const OnGUIDrawer&) = delete;
    OnGUIDrawer& operator=(const OnGUIDrawer&) = delete;

    const std::string& Identifier() const { return identifier; }
    // False for a drawer refused because its identifier was taken.
    bool Registered() const { return _registered; }
    void SetOnGUI(std::function<void()> action);
    void Destroy();

    static bool IsRegistered(const std::string& identifier);
    static std::size_t Count();
    // Runs every drawer's action once, in identifier order; between DebugGui's BeginFrame and EndFrame.
    static void RunGuiPass();

private:
    std::string identifier;
    jv::Ref<OnGUIDrawerBehaviour> _behaviourInstance;
    bool _registered = false;
};

// The events window's list: what "Show Analytic Events" shows, apart from how it is drawn.
class AnalyticsEventsList {
public:
    struct Shown {
        std::string name;
        std::string stamp;  // "hh:mm:ss" of the unscaled time since start
        DictionaryPtr parameters;
    };

    // "{0:00}:{1:00}:{2:00}": whole hours, minutes modulo 60, seconds modulo 60.
    static std::string Stamp(double unscaledSeconds);
    // A name matches a filter that it contains; every name matches the empty filter.
    static bool Matches(const std::string& name, const std::string& filter);

    // Inserts at the front; into the filtered list too when it matches the filter.
    void Add(std::string name, DictionaryPtr parameters, double unscaledSeconds);
    // A changed filter rebuilds the filtered list from every event shown.
    void SetFilter(std::string filter);
    const std::string& Filter() const { return _filter; }
    const std::vector<Shown>& All() const { return _events; }
    const std::vector<Shown>& Filtered() const { return _filtered; }

private:
    std::vector<Shown> _events;
    std::vector<Shown> _filtered;
    std::string _filter;
};

// The events window's list while it is open; null otherwise.
AnalyticsEventsList* OpenAnalyticsEvents();

}  // namespace com::quenzar::sdk
