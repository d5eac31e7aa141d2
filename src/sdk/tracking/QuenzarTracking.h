#pragma once
// Session, background, level and launch-quality tracking.
//
// - QuenzarBackgroundTracking turns the pause notifications into "BGHANDLE_OnBackground" and
//   "BGHANDLE_OnForeground" (repeats of one kind are ignored), each followed by its analytics event.
// - QuenzarSessionTracking numbers sessions in "SDK_USER_SESSION_COUNT" (the first run is 0); a stay of
//   more than 120 s in the background starts a new one and restarts the run's event numbering.
// - QuenzarLevelTracking times levels between "LT_BeginTracking" and "LT_EndTracking" without background
//   time, samples the frame rate once a second, and sends the level goal tokens once each. An end without
//   a start reports a duration of 0; frames at time scale 0 add nothing to the frame rate.
// - QuenzarQualityTracking stamps the start-up phases and reports the remote-configuration response time.
//
// Times are wall-clock (SdkTime::UtcNow) except the frame-rate interval, which is an SDK Timer.

#include <cstdint>
#include <vector>

#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

class QuenzarBackgroundTracking {
public:
    static void Initialize();  // before the first scene loads
    static void ResetForTests();
};

class QuenzarSessionTracking {
public:
    static constexpr double BG_TIME_FOR_A_NEW_SESSION = 120;  // seconds
    static void RegisterSessionHandling();                    // after the code is loaded
};

class QuenzarLevelTracking {
public:
    static void InitializeOnStart();  // after the code is loaded

    // The statistics of a list of per-second samples, as "SDK_Health_FPS" carries them.
    static DictionaryPtr FpsStatistics(std::vector<std::int32_t> samples, double startUtc, double endUtc);
    static void ResetForTests();
};

class QuenzarQualityTracking {
public:
    static void OnSubSystemRegistration();
    static void OnAfterAssembliesLoaded();
    static void OnBeforeSplashScreen();
    static void OnBeforeSceneLoad();
    static void OnAfterSceneLoad();
};

}  // namespace com::quenzar::sdk
