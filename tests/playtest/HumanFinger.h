#pragma once
// A scripted player's finger, held to a person's limits. The player asks for taps, presses, moves and
// releases at game-pixel positions; the finger carries them out over the following frames:
// - it taps at most `maxTapsPerSecond` (a press waits for its turn),
// - it moves at most `maxSpeed` pixels a second (a long move takes several frames),
// - every place it aims at is missed by up to `maxMiss` pixels, at random from the run's seed.
// The player keeps its own reaction time (at least 0.2 s after what it reacts to).

#include <deque>
#include <functional>
#include <optional>

#include "engine/base/Random.h"
#include "engine/math/Space.h"

namespace playtest {

using jv::vec2;

enum class TouchPhase { Down, Move, Up };

struct TouchInput {
    int pointerId = 0;
    TouchPhase phase = TouchPhase::Down;
    vec2 position{0.0f};
};

struct FingerLimits {
    float maxTapsPerSecond = 7.0f;
    float maxSpeed = 4000.0f;  // game pixels a second
    float maxMiss = 15.0f;     // game pixels
    float tapHoldSeconds = 0.06f;
};

class HumanFinger {
public:
    using Sink = std::function<void(const TouchInput&)>;

    HumanFinger(int pointerId, std::uint64_t seed, Sink sink, FingerLimits limits = {});

    void Tap(vec2 at);
    void Press(vec2 at);
    void MoveTo(vec2 at);
    void Release();
    void Hold(vec2 at, float seconds);
    // Drops whatever was still to be done and lifts the finger, as a person does when a level is over.
    void LiftOff();

    // Advances by one frame of `deltaSeconds`; emits at most one move a frame.
    void Update(float now, float deltaSeconds);

    bool Idle() const { return _actions.empty(); }
    bool IsDown() const { return _down; }
    vec2 Position() const { return _position; }
    int Touches() const { return _touches; }

private:
    enum class Kind { Press, Move, Release, Wait };
    struct Action {
        Kind kind;
        vec2 target{0.0f};
        float seconds = 0.0f;
    };

    vec2 Aim(vec2 at);
    bool Step(Action& action, float now, float deltaSeconds);

    int _pointerId;
    jv::RandomStream _random;
    Sink _sink;
    FingerLimits _limits;
    std::deque<Action> _actions;
    vec2 _position{0.0f};
    bool _down = false;
    float _lastPressTime = -1e9f;
    int _touches = 0;
};

}  // namespace playtest
