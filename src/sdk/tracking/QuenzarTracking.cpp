/*
 * Measures sessions, levels, frame rate and launch phases from bus events and reports them as
 * analytics. Pause notifications are first reduced to strictly alternating background and
 * foreground events, and both session counting and level timing build on that alternation. A level
 * runs from its begin event to its end event, with a tracker sampling frames in between and the
 * first touch noted on the way. Launch stamps are written to GlobalData phase by phase and
 * subtracted from each other once the app is ready or first touched. The state lives in
 * function-local statics and is used without locks.
 */
#include "sdk/tracking/QuenzarTracking.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/core/SdkTime.h"
#include "sdk/core/Timer.h"
#include "sdk/data/GlobalData.h"
#include "sdk/data/UserData.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace com::quenzar::sdk {
namespace {

namespace Keys = SDKConstants;

DictionaryPtr ProgressOptions() {
    return MakeDictionary({{"WithGameProgress", true}});
}

double Now() {
    return SdkTime::UtcNow();
}

// ----- Background -----

bool& Paused() {
    static bool paused = false;
    return paused;
}

void OnPause() {
    if (Paused()) {
        return;
    }
    // The flag changes before the events go out, so a listener that leads to another pause
    // notification finds it already handled.
    Paused() = true;
    QuenzarSDK::SendSDKEvent("BGHANDLE_OnBackground");
    QuenzarSDK::SendAnalyticEvent("SDK_APP_WENT_BG");
}

void OnResume() {
    // A resume with no pause before it must not get through: WentToBackgroundAt would still be 0,
    // and SessionForeground would take the huge difference for a long absence and count a new
    // session.
    if (!Paused()) {
        return;
    }
    Paused() = false;
    QuenzarSDK::SendSDKEvent("BGHANDLE_OnForeground");
    QuenzarSDK::SendAnalyticEvent("SDK_APP_CAME_FG");
}

// ----- Sessions -----

double& WentToBackgroundAt() {
    static double at = 0;
    return at;
}

void SessionBackground() {
    WentToBackgroundAt() = Now();
}

void SessionForeground() {
    // A stay of exactly 120 s continues the session; 121 s starts a new one.
    if (Now() - WentToBackgroundAt() <= QuenzarSessionTracking::BG_TIME_FOR_A_NEW_SESSION) {
        return;
    }
    const char* key = Keys::UserDataKeys::SDK_USER_SESSION_COUNT;
    // Load falls back to -1 when nothing is stored, so the first count saved is 0.
    UserData::Save(key, UserData::Load<std::int32_t>(key, -1) + 1);
    UserSessionData::SetUserSessionValue(Keys::SessionKeys::USER_SESSION_EVENT_COUNT, std::int32_t{0});
    QuenzarSDK::SendAnalyticEvent("SDK_NEW_SESSION_AFTER_BG");
}

// ----- Frame rate -----

class FPSTracker : public jv::Owner {
public:
    void Start() {
        // Starting a running tracker is logged but still restarts it: the samples are cleared and
        // the start time moves. _hooked keeps the frame listener from being added a second time.
        if (_running) {
            jv::Log::Error("FPS_TRACK_ALREADY_RUNNING!");
        }
        _running = true;
        Reset(true);
        _startTime = Now();
        // Without this the first frame's delta would reach back to the last frame of the previous
        // level.
        _lastGameTime = SdkTime::GameTime();
        if (!_hooked) {
            QuenzarSDK::AddListener("Unity_OnUpdate", NoArgCallback::Of(this, &FPSTracker::Sample));
            _hooked = true;
        }
    }

    // The samples stay in place, so ToParameters can still report them afterwards; only the next
    // Start clears them. The second in progress is not added as a sample.
    void Finish() {
        _running = false;
        _endTime = Now();
        if (_hooked) {
            QuenzarSDK::RemoveListener("Unity_OnUpdate", NoArgCallback::Of(this, &FPSTracker::Sample));
            _hooked = false;
        }
    }

    // While the tracker runs there is no end time, so the interval ends now. This lets the
    // background event report a level that is still going on.
    DictionaryPtr ToParameters() const {
        return QuenzarLevelTracking::FpsStatistics(_samples, _startTime.value_or(Now()), _endTime.value_or(Now()));
    }

private:
    // Runs once per sample with clearSamples false, which restarts the average and the timer but
    // keeps the finished samples.
    void Reset(bool clearSamples) {
        _endTime.reset();
        _avgFPS = 0;
        _counter = 0;
        _isSampleReady = false;
        if (clearSamples) {
            _samples.clear();
        }
        // The callback only raises a flag; the sample is stored by the next call of Sample, so the
        // average includes that frame.
        _timer.SetDuration(1).SetOnComplete([this] { _isSampleReady = true; }).Restart();
    }

    void Sample() {
        const double gameTime = SdkTime::GameTime();
        const double scaledDelta = gameTime - _lastGameTime;
        _lastGameTime = gameTime;
        // At time scale 0 the frame has no rate to add (it would be 1 / 0 x 0).
        if (scaledDelta > 0) {
            // Multiplying by the time scale turns game time back into real time. At scale 0.5 a 20
            // ms frame advances game time by 10 ms, and 1 / 0.01 x 0.5 gives the true 50.
            const double rate = 1.0 / scaledDelta * SdkTime::TimeScale();
            const double n = _counter;
            // Running mean of the frame rates, with no list of frames kept: rates of 60 and then
            // 30 give 60, then 30 / 2 + 60 x 1 / 2 = 45.
            _avgFPS = static_cast<float>(rate / (n + 1) + _avgFPS * n / (n + 1));
            ++_counter;
        }
        if (_isSampleReady) {
            _isSampleReady = false;
            _samples.push_back(static_cast<std::int32_t>(std::nearbyint(_avgFPS)));
            Reset(false);
        }
    }

    float _avgFPS = 0;
    std::int32_t _counter = 0;
    bool _isSampleReady = false;
    std::vector<std::int32_t> _samples;
    Timer _timer{1};
    std::optional<double> _startTime;
    std::optional<double> _endTime;
    double _lastGameTime = 0;
    bool _running = false;
    bool _hooked = false;
};

// ----- Levels -----

struct LevelState {
    // Empty until a level has begun, which makes LevelElapsed return 0.
    std::optional<double> levelBegin;
    double firstTouchDuration = 0;
    double backgroundTimerBegin = 0;
    double timeSpentInBackground = 0;
    // Held by pointer because the timer callback and the frame listener keep the tracker's
    // address; moving a LevelState must not move the tracker itself.
    std::unique_ptr<FPSTracker> fps = std::make_unique<FPSTracker>();
    std::deque<std::pair<std::string, std::int64_t>> remainingGoals;
    std::unique_ptr<jv::Owner> touchOwner = std::make_unique<jv::Owner>();
    bool awaitingFirstTouch = false;
};

LevelState& Level() {
    static LevelState state;
    return state;
}

// Time in the background is subtracted once the app is back: a level begun at 100 with 30 s spent
// away has lasted 60 s at 190.
double LevelElapsed() {
    const LevelState& level = Level();
    return level.levelBegin ? Now() - *level.levelBegin - level.timeSpentInBackground : 0.0;
}

void OnFirstTouch(int) {
    LevelState& level = Level();
    if (!level.awaitingFirstTouch) {
        return;
    }
    level.awaitingFirstTouch = false;
    level.firstTouchDuration = LevelElapsed();
    QuenzarSDK::SendAnalyticEvent("SDK_LevelFirstTouch", nullptr, ProgressOptions());
    QuenzarSDK::SendSDKEvent("LT_FirstTouch");
}

void OnLevelBegin() {
    LevelState& level = Level();
    level.fps->Start();
    QuenzarSDK::SendAnalyticEvent("SDK_LevelStart", nullptr, ProgressOptions());
    level.levelBegin = Now();
    // Stays 0 if the level ends untouched, so the duration from first touch then equals the whole
    // duration.
    level.firstTouchDuration = 0;
    level.timeSpentInBackground = 0;
    level.awaitingFirstTouch = true;
}

double WholeSeconds(double seconds) {
    return std::nearbyint(seconds);
}

// The tracker is finished first, which fixes the end of the frame-rate interval before the events
// are built. Each duration is rounded on its own, so the parts need not add up: 10.4 s with a
// first touch at 0.8 s is sent as 10, 1 and 10.
void OnLevelEnd() {
    LevelState& level = Level();
    level.fps->Finish();
    const double duration = LevelElapsed();
    QuenzarSDK::SendAnalyticEvent(
        "SDK_LevelComplete",
        MakeDictionary({{"m_LevelDurationInSeconds", WholeSeconds(duration)},
                        {"m_LevelFirstTouchDelayInSeconds", WholeSeconds(level.firstTouchDuration)},
                        {"m_LevelDurationFromFirstTouch", WholeSeconds(duration - level.firstTouchDuration)}}),
        ProgressOptions());
    QuenzarSDK::SendAnalyticEvent("SDK_Health_FPS", level.fps->ToParameters(), ProgressOptions());
}

void StartBackgroundTimer() {
    Level().backgroundTimerBegin = Now();
    QuenzarSDK::SendAnalyticEvent("SDK_Health_FPS_BG", Level().fps->ToParameters(), ProgressOptions());
}

void EndBackgroundTimer() {
    // Adds up over several stays in one level. Every foreground event follows a background event,
    // so the start time is the matching one, and what gathers between levels is cleared by
    // OnLevelBegin.
    Level().timeSpentInBackground += Now() - Level().backgroundTimerBegin;
}

void HandleUserLevel(GlobalData::GlobalDataObject& object) {
    auto& goals = Level().remainingGoals;
    // The goals are sorted, so the front one is the lowest still open and the only one to compare.
    // With goals at 5 and 10, reaching 5 sends the first token and leaves 10 in front.
    if (goals.empty() || object.Data().Empty() || ToInt64(object.Data()) < goals.front().second) {
        return;
    }
    // The token is copied because pop_front destroys the string. Removing the goal before sending
    // keeps a nested level change from sending the same token again.
    const std::string token = goals.front().first;
    goals.pop_front();
    QuenzarSDK::SendAppTrackingEvent(token);
}

std::int64_t ParseLevel(const std::string& text) {
    std::size_t used = 0;
    const std::int64_t level = std::stoll(text, &used);
    // std::stoll stops at the first character that is not a digit, so "12a" would pass as 12;
    // comparing the used length rejects it. Text without a number, or one out of range, already
    // throws in std::stoll.
    if (used != text.size()) {
        throw std::invalid_argument("Level goal is not a whole number: \"" + text + "\"");
    }
    return level;
}

void SetUpLevelGoals() {
    const GoalPoints points =
        SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS);
    if (points.empty()) {
        return;
    }
    // All goals are parsed into a local list first, so a malformed one throws before any goal is
    // queued or the listener is set.
    std::vector<std::pair<std::string, std::int64_t>> goals;
    for (const auto& [token, level] : points) {
        goals.emplace_back(token, ParseLevel(level));
    }
    std::stable_sort(goals.begin(), goals.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    GlobalData::GlobalDataObject& index = GlobalData::Get(Keys::GlobalKeys::LEVEL_INDEX);
    const std::int64_t current = ToInt64(index.Data());  // throws when the game's getter gave nothing
    for (const auto& goal : goals) {
        // Goals at or below the current level count as reached earlier: at level 10, goals of 5
        // and 10 are dropped and 15 is kept.
        if (goal.second > current) {
            Level().remainingGoals.push_back(goal);
        }
    }
    index.SetListener(GlobalData::StateCallback::Of(&HandleUserLevel));
}

const NoArgCallback& FirstBeginListener();

void OnFirstLevelBegin() {
    // Removed before the set-up runs, so the goals are queued once even if the set-up throws.
    // Waiting for the first level gives the game time to supply its level index.
    QuenzarSDK::RemoveListener("LT_BeginTracking", FirstBeginListener());
    SetUpLevelGoals();
}

// Adding and removing use this one callback object, so both refer to the same listener.
const NoArgCallback& FirstBeginListener() {
    static const NoArgCallback listener = NoArgCallback::Of(&OnFirstLevelBegin);
    return listener;
}

// ----- Quality -----

void Stamp(const char* key) {
    GlobalData::Set(key, Now());
}

void OnFetchingStarted() {
    Stamp("QuenzarQT_RC_FetchingStartDateTime");
}

// Runs for both events of the completion pair. Each refreshes the stamp and the duration, but only
// the one carrying true sends the response time, so a successful fetch is reported once and a
// failed one not at all.
void OnFetchingCompleted(const Value& flag) {
    Stamp("QuenzarQT_RC_FetchingCompletedDateTime");
    const Value started = GlobalData::Get("QuenzarQT_RC_FetchingStartDateTime").Data();
    // Completion can arrive with no fetch started, for example when the client cannot start; the
    // duration is then 0.
    const double duration = started.Empty() ? 0.0 : Now() - started.As<double>();
    GlobalData::Set("QuenzarQT_RC_FetchingDuration", duration);
    if (flag.Is<bool>() && flag.As<bool>()) {
        QuenzarSDK::SendAnalyticEvent("RC_ResponseTime", MakeDictionary({{"rsp_time", duration}}));
    }
}

// A phase that left no stamp is taken as happening now, so the callers always have a number to
// subtract.
double StampOf(const char* key) {
    const Value value = GlobalData::Get(key).Data();
    return value.Empty() ? Now() : value.As<double>();
}

// Each duration runs from one phase to the next: stamps at 0, 1, 1.5, 2 and 4 give 1, 0.5, 0.5 and
// 2.
DictionaryPtr LaunchDurations() {
    const double registration = StampOf("QuenzarQT_SubsystemRegistrationDateTime");
    const double loaded = StampOf("QuenzarQT_AssemblyLoadDateTime");
    const double splash = StampOf("QuenzarQT_BeforeSplashScreenLoadDateTime");
    const double sceneStart = StampOf("QuenzarQT_BeforeSceneLoadDateTime");
    const double sceneLoaded = StampOf("QuenzarQT_AfterSceneLoadDateTime");
    return MakeDictionary({{"m_duration_AssemblyLoad", loaded - registration},
                           {"m_duration_AssemblyToSplash", splash - loaded},
                           {"m_duration_SplashToSceneLoadStart", sceneStart - splash},
                           {"m_duration_FirstSceneLoad", sceneLoaded - sceneStart}});
}

jv::Owner& QualityTouchOwner() {
    static jv::Owner owner;
    return owner;
}

void OnQualityFirstTouch(int) {
    static bool done = false;
    // The touch subscription stays in place after the first touch, so later touches have to be
    // turned away here.
    if (done) {
        return;
    }
    done = true;
    Stamp("QuenzarQT_UserFirstTouchTime");
    DictionaryPtr durations = LaunchDurations();
    const double now = Now();
    durations->Add("m_duration_SceneLoadToTouch", now - StampOf("QuenzarQT_AfterSceneLoadDateTime"));
    durations->Add("m_duration_AppOpenToTouch", now - StampOf("QuenzarQT_SubsystemRegistrationDateTime"));
    QuenzarSDK::SendAnalyticEvent("FirstUserInteraction", durations);
}

void OnReadyToInteract() {
    // Subscribing only now means that touches made before the app is ready do not count as the
    // first interaction.
    TouchTrackingUtility::TouchDownTracked().Subscribe(QualityTouchOwner(), OnQualityFirstTouch);
    DictionaryPtr durations = LaunchDurations();
    const double now = Now();
    durations->Add("m_duration_SceneLoadToInteractable", now - StampOf("QuenzarQT_AfterSceneLoadDateTime"));
    durations->Add("m_duration_AppOpenToInteractable", now - StampOf("QuenzarQT_SubsystemRegistrationDateTime"));
    QuenzarSDK::SendAnalyticEvent("AppIsReadyToInteract", durations);
}

}  // namespace

void QuenzarBackgroundTracking::Initialize() {
    QuenzarSDK::AddListener("Unity_OnApplicationPauseTrue", NoArgCallback::Of(&OnPause));
    QuenzarSDK::AddListener("Unity_OnApplicationPauseFalse", NoArgCallback::Of(&OnResume));
}

void QuenzarBackgroundTracking::ResetForTests() {
    Paused() = false;
}

void QuenzarSessionTracking::RegisterSessionHandling() {
    const char* key = Keys::UserDataKeys::SDK_USER_SESSION_COUNT;
    // Each launch counts as a session, so the stored number rises here as well as after a long
    // stay in the background. User data must be initialised by then.
    UserData::Save(key, UserData::Load<std::int32_t>(key, -1) + 1);
    QuenzarSDK::AddListener("BGHANDLE_OnBackground", NoArgCallback::Of(&SessionBackground));
    QuenzarSDK::AddListener("BGHANDLE_OnForeground", NoArgCallback::Of(&SessionForeground));
}

void QuenzarLevelTracking::InitializeOnStart() {
    QuenzarSDK::AddListener("BGHANDLE_OnBackground", NoArgCallback::Of(&StartBackgroundTimer));
    QuenzarSDK::AddListener("BGHANDLE_OnForeground", NoArgCallback::Of(&EndBackgroundTimer));
    QuenzarSDK::AddListener("LT_BeginTracking", FirstBeginListener(), false, 1);
    QuenzarSDK::AddListener("LT_BeginTracking", NoArgCallback::Of(&OnLevelBegin));
    QuenzarSDK::AddListener("LT_EndTracking", NoArgCallback::Of(&OnLevelEnd));
    TouchTrackingUtility::TouchDownTracked().Subscribe(*Level().touchOwner, OnFirstTouch);
}

// The samples are taken by value because they are sorted here, while the tracker's own list must
// keep its order and go on growing.
DictionaryPtr QuenzarLevelTracking::FpsStatistics(std::vector<std::int32_t> samples, double startUtc, double endUtc) {
    // With no samples, a single -1 stands in, so every rate is reported as -1 and the division and
    // the front and back reads below stay valid.
    if (samples.empty()) {
        samples.push_back(-1);
    }
    std::sort(samples.begin(), samples.end());
    const auto count = static_cast<std::int64_t>(samples.size());
    std::int64_t sum = 0;
    for (std::int32_t sample : samples) {
        sum += sample;
    }
    // An even count averages the two middle samples in whole numbers: 30, 40, 45, 60 gives 85 / 2
    // = 42.
    const std::int32_t median = count % 2 == 1 ? samples[count / 2] : (samples[count / 2 - 1] + samples[count / 2]) / 2;
    // Picks an actual sample by rank, without interpolation. Of five samples, 0.25 gives
    // ceil(1.25) - 1 = index 1 and 0.75 gives ceil(3.75) - 1 = index 3.
    auto at = [&](double fraction) {
        const auto position = static_cast<std::int64_t>(std::ceil(static_cast<double>(count) * fraction)) - 1;
        return samples[static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, count - 1))];
    };
    return MakeDictionary({{"average_fps", static_cast<std::int32_t>(sum / count)},
                           {"median_fps", median},
                           {"min_fps", samples.front()},
                           {"max_fps", samples.back()},
                           {"first_quartile_fps", at(0.25)},
                           {"third_quartile_fps", at(0.75)},
                           {"interval_start_ts", static_cast<std::int64_t>(startUtc)},
                           {"interval_end_ts", static_cast<std::int64_t>(endUtc)}});
}

void QuenzarLevelTracking::ResetForTests() {
    Level() = LevelState{};
}

void QuenzarQualityTracking::OnSubSystemRegistration() {
    // The earliest stamp, and the starting point of both durations measured from the opening of
    // the app.
    Stamp("QuenzarQT_SubsystemRegistrationDateTime");
}

void QuenzarQualityTracking::OnAfterAssembliesLoaded() {
    Stamp("QuenzarQT_AssemblyLoadDateTime");
}

void QuenzarQualityTracking::OnBeforeSplashScreen() {
    Stamp("QuenzarQT_BeforeSplashScreenLoadDateTime");
}

void QuenzarQualityTracking::OnBeforeSceneLoad() {
    Stamp("QuenzarQT_BeforeSceneLoadDateTime");
    QuenzarSDK::AddListener("RConf_FetchingStarted", NoArgCallback::Of(&OnFetchingStarted), false, 0);
    QuenzarSDK::AddListener("RConf_FetchingCompleted", DataCallback::Of(&OnFetchingCompleted), false, 0);
    QuenzarSDK::AddListener("QT_AppReadyToInteract", NoArgCallback::Of(&OnReadyToInteract), false, 0);
}

void QuenzarQualityTracking::OnAfterSceneLoad() {
    Stamp("QuenzarQT_AfterSceneLoadDateTime");
}

}  // namespace com::quenzar::sdk
