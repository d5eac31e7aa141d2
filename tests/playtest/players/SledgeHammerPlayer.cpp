// SledgeHammer's player: taps the prompt to start, then times each of the two taps on the sweeping markers
// to the middle of their tracks, leading the steady sweep by the tap's travel time and by a person's small
// error in timing, then taps as fast as a finger allows while the power bar is up. Careless play taps the
// markers as soon as they move and barely taps for power; the level cannot be lost either way.

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.3;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kTapTravelSeconds = 2.5f * kFrameSeconds;  // from the decision to the press reaching the game
constexpr float kTimingError = 0.03f;                      // seconds either way
constexpr double kAfterTapSeconds = 0.35;                  // before looking at the next marker
constexpr int kCarelessPowerTaps = 3;
constexpr jv::vec2 kTapPoint{540.0f, 1050.0f};  // open ground in the middle of the screen

const char* const kMarkers[] = {"MarkerX", "MarkerY"};
const char* const kTracks[] = {"TrackX", "TrackY"};

class SledgeHammerPlayer final : public ScriptedPlayer {
public:
    SledgeHammerPlayer(Goal goal, std::uint64_t seed) : _goal(goal), _random(seed) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        if (_goal == Goal::Idle || !finger.Idle()) {
            return;
        }
        if (const jv::Object* prompt = view.Find("TapToStart")) {
            TapWhenSeen(view, finger, *prompt);
        } else if (view.Find("Power")) {
            PowerTap(view, finger);
        } else if (view.Find("Accuracy")) {
            TimingTap(view, finger);
        }
    }

private:
    void TapWhenSeen(const PlayerView& view, HumanFinger& finger, const jv::Object&) {
        if (_seenAt < 0.0) {
            _seenAt = view.Seconds();
        }
        if (view.Seconds() - _seenAt >= kReactionSeconds) {
            finger.Tap(view.ClearPointNear(kTapPoint));
            _seenAt = -1.0;
        }
    }

    void PowerTap(const PlayerView& view, HumanFinger& finger) {
        if (_goal == Goal::Lose && _powerTaps >= kCarelessPowerTaps) {
            return;
        }
        finger.Tap(view.ClearPointNear(kTapPoint));
        ++_powerTaps;
    }

    // The marker of the running sweep is the one that moves; it is tapped as it is about to cross the
    // middle of its track.
    void TimingTap(const PlayerView& view, HumanFinger& finger) {
        const int axis = _timingTaps;
        if (axis > 1 || view.Seconds() - _lastTapAt < kAfterTapSeconds) {
            return;
        }
        const jv::Object* marker = view.Find(kMarkers[axis]);
        const jv::Object* track = view.Find(kTracks[axis]);
        if (!marker || !track) {
            return;
        }
        const float position = marker->Get<jv::RectTransform>()->ScreenRect().Centre()[axis];
        const float velocity = (position - _lastPosition) / kFrameSeconds;
        const bool moving = _hasLast && _lastAxis == axis && velocity != 0.0f;
        _lastPosition = position;
        _lastAxis = axis;
        _hasLast = true;
        if (!moving) {
            _movingSince = -1.0;
            return;
        }
        if (_movingSince < 0.0) {
            _movingSince = view.Seconds();
        }
        if (view.Seconds() - _movingSince < kReactionSeconds || !ShouldTap(*track, axis, position, velocity)) {
            return;
        }
        finger.Tap(view.ClearPointNear(kTapPoint));
        _lastTapAt = view.Seconds();
        ++_timingTaps;
        _hasLast = false;
    }

    bool ShouldTap(const jv::Object& track, int axis, float position, float velocity) {
        if (_goal == Goal::Lose) {
            return true;
        }
        const float middle = track.Get<jv::RectTransform>()->ScreenRect().Centre()[axis];
        const float lead = kTapTravelSeconds + _random.Range(-kTimingError, kTimingError);
        const float arriving = position + velocity * lead;
        const float nextFrame = arriving + velocity * kFrameSeconds;
        return (arriving - middle) * (nextFrame - middle) <= 0.0f;
    }

    Goal _goal;
    jv::RandomStream _random;
    double _seenAt = -1.0;
    double _movingSince = -1.0;
    double _lastTapAt = -10.0;
    int _timingTaps = 0;
    int _powerTaps = 0;
    float _lastPosition = 0.0f;
    int _lastAxis = -1;
    bool _hasLast = false;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeSledgeHammerPlayer(Goal goal, int variant) {
    return std::make_unique<SledgeHammerPlayer>(goal, static_cast<std::uint64_t>(variant) * 31u + 7u);
}

}  // namespace playtest
