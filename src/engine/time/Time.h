#pragma once
// The one clock.
//
// Nothing in the game reads the wall clock: the frame loop (or a test, or the playtest tool's simulated
// clock) calls `Time::BeginFrame` once at the start of every frame with the real seconds that passed since
// the previous frame. Only `RealClock` reads the system's steady clock, and only the real loop uses it.
//
// From that one number the clock derives, for the frame:
// - the unscaled delta: the real seconds, capped at `ClockSettings::maxDelta` so that a stall (a debugger,
//   a slow load) does not make everything jump;
// - the scaled delta: the unscaled delta times the time scale (0 stops game time, physics included);
// - the number of fixed physics steps of exactly `kFixedStep` seconds of scaled time that the frame needs.
//
// While the loop runs a physics step it brackets it with BeginPhysicsStep / EndPhysicsStep; `Delta()` then
// reads the fixed step, so that code shared between frame and step callbacks integrates correctly.
//
// Main thread only.

#include <cstdint>

namespace jv {

inline constexpr float kFixedStep = 0.02f;  // seconds of scaled time; physics runs at exactly 50 Hz

struct ClockSettings {
    float maxDelta = 0.1f;     // seconds: the most one frame may advance time
    int targetFrameRate = 60;  // frames a second the real loop paces itself to
    int maxStepsPerFrame = 5;  // physics steps one frame may run; the rest of the backlog is dropped
};

class Time {
public:
    static void BeginFrame(double realSeconds);
    static void BeginPhysicsStep();
    static void EndPhysicsStep();

    // The frame's deltas in seconds. Inside a physics step `Delta` is the fixed step.
    static float Delta();
    static float UnscaledDelta();
    // Seconds since the clock began: scaled game time, and unscaled time.
    static double Now();
    static double UnscaledNow();
    static std::uint64_t FrameCount();  // frames begun; the first frame is 1
    static int StepsThisFrame();
    static bool InPhysicsStep();

    static float Scale();
    static void SetScale(float scale);  // negative scales read as 0

    static const ClockSettings& Settings();
    static void Configure(const ClockSettings& settings);
    static double TargetFrameSeconds();

    // Back to the state of a new process: for tests and the playtest tool.
    static void Reset();
};

// The real source: seconds of the system's steady clock between calls. Used by the real loop only.
class RealClock {
public:
    RealClock();
    double Lap();  // seconds since construction or the previous Lap

private:
    std::int64_t _last;
};

}  // namespace jv
