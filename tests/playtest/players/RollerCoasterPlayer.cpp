// RollerCoaster's player: once the hint shows, it waits out the camera's glide, puts a finger down in the
// middle of the screen to start the ride and keeps it there. It watches the barrier posts beside the track
// ahead of the car: for the nearest one within its look-ahead it slides the finger away from the side of
// the track its post stands on (a lean away), and back to the middle once the barrier has passed. It acts a reaction
// time after what it sees. To lose, it starts the ride and never leans.

#include <cmath>
#include <string>

#include "engine/scene/Object.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr double kGlideWaitSeconds = 1.6;        // the hint shows halfway through the glide
constexpr double kStartCheckSeconds = 0.8;       // when the car has not moved by then, press again
constexpr float kLookAhead = 17.0f;              // metres ahead of the car
constexpr float kPassed = -1.5f;                 // metres: a barrier this far behind is done with
constexpr float kLeanPixels = 118.0f;            // inside the joystick's reach of 130
constexpr jv::vec2 kPressPoint{540.0f, 430.0f};  // low, clear of the riders and of the banner

class RollerCoasterPlayer final : public ScriptedPlayer {
public:
    explicit RollerCoasterPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* car = view.Find("Car");
        if (_goal == Goal::Idle || !car || !finger.Idle()) {
            return;
        }
        if (!_started) {
            Start(view, *car, finger);
            return;
        }
        if (_goal == Goal::Lose) {
            return;
        }
        Steer(view, *car, finger);
    }

private:
    void Start(const PlayerView& view, const jv::Object& car, HumanFinger& finger) {
        const jv::Object* tutorial = view.Find("Tutorial");
        if (finger.IsDown()) {
            if (glm::distance(car.Position(), _pressedAt) > 0.05f) {
                _started = true;
                if (_goal == Goal::Lose) {
                    finger.Release();
                }
            } else if (view.Seconds() - _pressTime > kStartCheckSeconds) {
                finger.Release();
            }
            return;
        }
        // After a press that did not start the ride (it popped a bubble floating over the track), the
        // player knows what to do and presses again without waiting for the hint.
        if (!tutorial && !_pressedOnce) {
            _hintSeen = -1.0;
            return;
        }
        if (_hintSeen < 0.0) {
            _hintSeen = view.Seconds();
        }
        if (view.Seconds() - _hintSeen >= kGlideWaitSeconds) {
            finger.Press(view.ClearPointNear(kPressPoint));
            _pressTime = view.Seconds();
            _pressedAt = car.Position();
            _pressedOnce = true;
        }
    }

    // -1 lean left, 0 upright, 1 lean right: away from the next barrier along the track, once it is near.
    // Barriers come in order, so the player moves on to the next once this one is behind the car.
    float WantedLean(const PlayerView& view, const jv::Object& car) {
        const jv::Object* obstacle = view.Find("Obstacle " + std::to_string(_next));
        const jv::Object* post = obstacle ? obstacle->Find("Post") : nullptr;
        if (!post) {
            return 0.0f;
        }
        const float ahead = glm::dot(obstacle->Position() - car.Position(), car.Forward());
        if (ahead < kPassed) {
            ++_next;
            return 0.0f;
        }
        if (glm::distance(obstacle->Position(), car.Position()) > kLookAhead) {
            return 0.0f;
        }
        // Which side of its own stretch of track the post stands on, as it shows in the picture.
        return glm::dot(post->Position() - obstacle->Position(), obstacle->Right()) > 0.0f ? -1.0f : 1.0f;
    }

    void Steer(const PlayerView& view, const jv::Object& car, HumanFinger& finger) {
        const float wanted = WantedLean(view, car);
        if (wanted != _pendingLean) {
            _pendingLean = wanted;
            _pendingSince = view.Seconds();
        }
        if (_pendingLean == _lean || view.Seconds() - _pendingSince < kReactionSeconds) {
            return;
        }
        _lean = _pendingLean;
        finger.MoveTo(kPressPoint + jv::vec2(_lean * kLeanPixels, 0.0f));
    }

    Goal _goal;
    bool _started = false;
    double _hintSeen = -1.0;
    double _pressTime = 0.0;
    bool _pressedOnce = false;
    jv::vec3 _pressedAt{0.0f};
    float _lean = 0.0f;
    float _pendingLean = 0.0f;
    double _pendingSince = 0.0;
    int _next = 0;  // the barrier the player watches for
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeRollerCoasterPlayer(Goal goal, int) {
    return std::make_unique<RollerCoasterPlayer>(goal);
}

}  // namespace playtest
