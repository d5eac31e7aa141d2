/*
 * Keeps one process-wide clock state that BeginFrame advances and the getters read. BeginFrame
 * derives the deltas, then TakeSteps turns the saved-up scaled time into whole physics steps and
 * carries the remainder over to later frames.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>

namespace jv {
namespace {

struct ClockState {
    ClockSettings settings;
    float scale = 1.0f;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double now = 0.0;
    double unscaledNow = 0.0;
    double stepBacklog = 0.0;  // scaled seconds not yet covered by physics steps
    std::uint64_t frames = 0;
    int steps = 0;
    bool inStep = false;
};

ClockState& State() {
    static ClockState state;
    return state;
}

int TakeSteps(ClockState& clock) {
    clock.stepBacklog += clock.delta;
    // A tiny tolerance so that 0.02 s frames give exactly one step despite rounding.
    constexpr double kTolerance = 1e-6;
    // Two frames of 0.0167 s give 0 steps and then 1, leaving about 0.0133 s of backlog for the
    // next frame.
    int steps = static_cast<int>((clock.stepBacklog + kTolerance) / kFixedStep);
    steps = std::max(steps, 0);
    clock.stepBacklog -= steps * static_cast<double>(kFixedStep);
    // The tolerance can grant a step slightly early, which leaves a tiny negative remainder.
    clock.stepBacklog = std::max(clock.stepBacklog, 0.0);
    // At scale 2 a 0.1 s frame asks for 10 steps; with the default limit 5 run, and the other 0.1
    // s is forgotten rather than carried over.
    if (steps > clock.settings.maxStepsPerFrame) {
        steps = clock.settings.maxStepsPerFrame;
        clock.stepBacklog = 0.0;
    }
    return steps;
}

}  // namespace

void Time::BeginFrame(double realSeconds) {
    auto& clock = State();
    // A negative lapse counts as 0, so neither clock runs backwards.
    const double real = std::clamp(realSeconds, 0.0, static_cast<double>(clock.settings.maxDelta));
    clock.unscaledDelta = static_cast<float>(real);
    // The scale is read once here, so a SetScale during the frame shows in `Delta` from the next
    // BeginFrame.
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
    clock.unscaledNow += clock.unscaledDelta;
    clock.frames += 1;
    clock.steps = TakeSteps(clock);
}

void Time::BeginPhysicsStep() {
    State().inStep = true;
}

void Time::EndPhysicsStep() {
    State().inStep = false;
}

float Time::Delta() {
    const auto& clock = State();
    return clock.inStep ? kFixedStep : clock.delta;
}

float Time::UnscaledDelta() {
    return State().unscaledDelta;
}

double Time::Now() {
    return State().now;
}

double Time::UnscaledNow() {
    return State().unscaledNow;
}

std::uint64_t Time::FrameCount() {
    return State().frames;
}

int Time::StepsThisFrame() {
    return State().steps;
}

bool Time::InPhysicsStep() {
    return State().inStep;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

const ClockSettings& Time::Settings() {
    return State().settings;
}

void Time::Configure(const ClockSettings& settings) {
    State().settings = settings;
}

double Time::TargetFrameSeconds() {
    // At least 1, which keeps the division defined for a zero or negative rate.
    const int rate = std::max(State().settings.targetFrameRate, 1);
    return 1.0 / rate;
}

void Time::Reset() {
    State() = ClockState{};
}

RealClock::RealClock() : _last(std::chrono::steady_clock::now().time_since_epoch().count()) {}

double RealClock::Lap() {
    const std::int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::chrono::steady_clock::duration elapsed(now - _last);
    _last = now;
    return std::chrono::duration<double>(elapsed).count();
}

}  // namespace jv
