#pragma once
// Abuse by chance: random taps, drags, holds, second fingers, cancelled touches, focus loss, pauses and
// resizes, drawn from the run's seed, so a failing run can be replayed.

#include <cstdint>

#include "engine/base/Random.h"
#include "engine/math/Space.h"

namespace playtest {

class GameRun;

struct MonkeyCounts {
    int touches = 0;
    int focusLosses = 0;
    int pauses = 0;
    int resizes = 0;
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    // Plays for `seconds` of simulated time.
    void Play(GameRun& run, double seconds);
    const MonkeyCounts& Counts() const { return _counts; }

private:
    void OneAction(GameRun& run);
    jv::vec2 AnyPoint();
    void Tap(GameRun& run, int pointer);
    void Drag(GameRun& run);
    void Hold(GameRun& run);
    void TwoFingers(GameRun& run);
    void CancelledTouch(GameRun& run);
    void LoseFocus(GameRun& run);
    void PauseAndResume(GameRun& run);
    void Resize(GameRun& run);

    jv::RandomStream _random;
    MonkeyCounts _counts;
};

}  // namespace playtest
