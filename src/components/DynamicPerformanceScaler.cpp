/*
 * Samples the frame rate at intervals and turns each sample into at most one quality change. Init
 * adds the component, OnStart waits for the remote-configuration signal, and Initialize builds the
 * step list and starts the Sample routine. OnFrame gathers the frame times that GetFPS averages
 * and clears; OptimizeRendering then applies the first step that still has room or undoes the
 * latest one. Steps apply themselves by creating a Command, so the shared stack holds the old
 * values in the order needed to restore them.
 */
#include "components/DynamicPerformanceScaler.h"

#include <array>
#include <cmath>
#include <numeric>

#include "core/RenderOverrides.h"
#include "core/SdkBridge.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace MiniGameSystem {
namespace {

constexpr float kFirstSampleSeconds = 5.0f;
constexpr float kShadowDistanceNotch = 10.0f;  // metres
constexpr float kRenderScaleNotch = 0.1f;
// Repeated subtraction of 0.1 in floats may stop a hair above a floor; the tolerance treats that
// as reached, so no near-empty command lands on the stack.
constexpr float kFloorTolerance = 0.01f;
constexpr float kSlowmoScale = 0.25f;
// Level n sits at index n - 1, and the ascending order is what makes level - 1 the next smaller
// size.
constexpr std::array<int, 4> kShadowMapSizes{256, 512, 1024, 2048};  // levels 1 to 4

struct RemoteDefaults {
    static constexpr float sampleDuration = 0.5f;         // seconds
    static constexpr float minimumFps = 40.0f;            // frames a second
    static constexpr float minimumRenderScale = 0.4f;     // 0..1
    static constexpr float minimumShadowDistance = 0.0f;  // metres
};

float Remote(const char* key, float fallback) {
    return SdkBridge::Current().RemoteFloat(key, fallback);
}

}  // namespace

std::stack<DynamicPerformanceScaler::Command>& DynamicPerformanceScaler::Command::CommandStack() {
    static std::stack<Command> stack;
    return stack;
}

void DynamicPerformanceScaler::Command::Create(std::function<void(float)> action, float oldValue, float newValue) {
    Command command;
    // Constructing the CommandBase runs the action with newValue, so the setting changes here and
    // the push only records how to go back.
    command._floatCommand.emplace(std::move(action), oldValue, newValue);
    CommandStack().push(std::move(command));
}

void DynamicPerformanceScaler::Command::Create(std::function<void(int)> action, int oldValue, int newValue) {
    Command command;
    command._intCommand.emplace(std::move(action), oldValue, newValue);
    CommandStack().push(std::move(command));
}

void DynamicPerformanceScaler::Command::Undo() {
    if (CommandStack().empty()) {
        return;
    }
    // The entry is copied out before pop destroys it, and it is off the stack by the time its
    // action runs.
    const Command top = CommandStack().top();
    CommandStack().pop();
    top.UndoCommand();
}

void DynamicPerformanceScaler::Command::UndoCommand() const {
    if (_floatCommand) {
        _floatCommand->Undo();
    }
    if (_intCommand) {
        _intCommand->Undo();
    }
}

void DynamicPerformanceScaler::Command::Clear() {
    CommandStack() = {};
}

void DynamicPerformanceScaler::Init() {
    jv::Scene::Current().CreateObject("DynamicScaler").Add<DynamicPerformanceScaler>();
}

void DynamicPerformanceScaler::OnStart() {
    SdkBridge::Current().AddNoDataListener(kRemoteConfigFetchedEvent, *this, [this] { Initialize(); });
}

void DynamicPerformanceScaler::Initialize() {
    // With the switch off _initialized stays false, so a later signal can still turn the scaler
    // on.
    if (_initialized || !SdkBridge::Current().RemoteBool("UseDynamicOptimizer", false)) {
        return;  // a second signal adds no second pipeline or timer
    }
    _initialized = true;
    _optimizationPipeline = {[this] { return LowerShadowResolution(); }, [this] { return LowerShadowDistance(); },
                             [this] { return LowerRenderScale(); }};
    // The period is read once here, while the frame-rate minimum and the floors are looked up
    // again at each use.
    const float period = Remote("FPSSampleDuration", RemoteDefaults::sampleDuration);
    jv::StartRoutine(*this, Sample(kFirstSampleSeconds, period));
}

jv::Routine DynamicPerformanceScaler::Sample(float firstDelay, float period) {
    co_await jv::WaitSeconds(firstDelay);
    while (true) {
        OptimizeRendering();
        co_await jv::WaitSeconds(period);
    }
}

void DynamicPerformanceScaler::OnFrame() {
    if (_initialized) {
        // Unscaled time keeps the measured rate independent of the game's time scale: at 0.25,
        // scaled deltas would make 40 frames a second read as 160.
        _frameTimes.push_back(jv::Time::UnscaledDelta());
    }
}

float DynamicPerformanceScaler::GetFPS() {
    const float total = std::accumulate(_frameTimes.begin(), _frameTimes.end(), 0.0f);
    // Frames over summed time give the mean rate: 20 frames in 0.5 s make 40. The clear below lets
    // each call cover only the frames since the last one.
    const float fps = total > 0.0f ? static_cast<float>(_frameTimes.size()) / total : 0.0f;
    _frameTimes.clear();
    return fps;
}

void DynamicPerformanceScaler::OptimizeRendering() {
    const bool recorded = !_frameTimes.empty();
    const float fps = GetFPS();
    // An empty sample has a rate of 0 yet must not count as slow, so recorded sends it to the undo
    // at the end.
    if (recorded && fps < Remote("MinimumFPS", RemoteDefaults::minimumFps)) {
        for (const auto& step : _optimizationPipeline) {
            if (step()) {
                return;
            }
        }
        // Still slow with no step left to take: the applied notches stay rather than one being
        // undone.
        return;
    }
    Command::Undo();
}

int DynamicPerformanceScaler::GetShadowResolution() const {
    const int size = jv::SceneDrawer::Lighting().shadowMapSize;
    for (std::size_t i = 0; i < kShadowMapSizes.size(); ++i) {
        if (kShadowMapSizes[i] == size) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void DynamicPerformanceScaler::SetShadowResolution(int shadowResolution) {
    if (shadowResolution >= 1 && shadowResolution <= static_cast<int>(kShadowMapSizes.size())) {
        jv::SceneDrawer::Lighting().shadowMapSize = kShadowMapSizes[static_cast<std::size_t>(shadowResolution - 1)];
    }
}

bool DynamicPerformanceScaler::LowerShadowResolution() {
    const int level = GetShadowResolution();
    if (level <= 1) {
        return false;  // at 256 already, or a size the table does not know
    }
    Command::Create([this](int value) { SetShadowResolution(value); }, level, level - 1);
    return true;
}

bool DynamicPerformanceScaler::LowerShadowDistance() {
    const float floor = Remote("MinimumShadowDistance", RemoteDefaults::minimumShadowDistance);
    const float distance = RenderQuality::ShadowDistance();
    if (distance - floor < kFloorTolerance) {
        return false;
    }
    // From 35 with a floor of 30 the max gives 30, not 25, and undo restores the 35.
    Command::Create([](float value) { RenderQuality::SetScalerShadowDistance(value); }, distance,
                    std::max(distance - kShadowDistanceNotch, floor));
    return true;
}

bool DynamicPerformanceScaler::LowerRenderScale() {
    const float floor = Remote("MinimumRenderScale", RemoteDefaults::minimumRenderScale);
    const float scale = RenderQuality::ScalerRenderScale();
    if (scale - floor < kFloorTolerance) {
        return false;
    }
    Command::Create([](float value) { RenderQuality::SetScalerRenderScale(value); }, scale,
                    std::max(scale - kRenderScaleNotch, floor));
    return true;
}

void SlowmoToggler::Slowmo(bool slowmo) {
    // The scale is set outright, not multiplied, so repeated calls with true stay at 0.25.
    jv::Time::SetScale(slowmo ? kSlowmoScale : 1.0f);
}

void AnimationEventTrigger::InvokeEvent1() {
    if (Event) {
        Event();
    }
}

void EventTrigger::FireEvent() {
    if (Event) {
        Event();
    }
}

}  // namespace MiniGameSystem
