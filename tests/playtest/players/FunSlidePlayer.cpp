// FunSlide's player: it taps the sign to start, then steers for the stars. A reaction after it sees the
// next star ahead in another lane, it swipes one lane towards it (waiting out each lane change); with a
// rival right ahead in its own lane it moves aside rather than run into it. To lose, it starts the race
// and then only rides.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr double kLaneChangeSeconds = 0.45;  // a swipe's change has ended by then
constexpr float kLookAhead = 30.0f;          // metres: stars further away are not aimed for yet
constexpr float kTooLate = 1.0f;             // metres: a star this close is left alone
constexpr float kRivalBehind = 0.5f;         // metres: a rival this close in its lane is in the way
constexpr float kRivalAhead = 4.0f;
constexpr float kSwipePixels = 150.0f;
constexpr jv::vec2 kStartTap{540.0f, 1000.0f};
constexpr jv::vec2 kSwipeFrom{540.0f, 800.0f};
constexpr int kMaxNumbered = 40;

class FunSlidePlayer final : public ScriptedPlayer {
public:
    explicit FunSlidePlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        if (_goal == Goal::Idle || !finger.Idle()) {
            return;
        }
        if (view.Find("TapToStart")) {
            TapWhenSeen(view, finger);
            return;
        }
        const jv::Object* me = view.Find("Player");
        if (_goal == Goal::Win && me && view.Seconds() - _lastSwipe >= kLaneChangeSeconds) {
            Steer(view, *me, finger);
        }
    }

private:
    void TapWhenSeen(const PlayerView& view, HumanFinger& finger) {
        if (_seenSince < 0.0) {
            _seenSince = view.Seconds();
        }
        if (view.Seconds() - _seenSince >= kReactionSeconds) {
            finger.Tap(view.ClearPointNear(kStartTap));
            _seenSince = -1.0;
        }
    }

    static std::vector<float> LaneXs(const PlayerView& view) {
        std::vector<float> lanes;
        for (int lane = 1; lane <= kMaxNumbered; ++lane) {
            const jv::Object* path = view.Find("Lane " + std::to_string(lane));
            if (!path) {
                break;
            }
            lanes.push_back(path->Position().x);
        }
        return lanes;
    }

    static int LaneOf(const std::vector<float>& lanes, float x) {
        int best = 0;
        for (std::size_t i = 1; i < lanes.size(); ++i) {
            if (glm::abs(lanes[i] - x) < glm::abs(lanes[static_cast<std::size_t>(best)] - x)) {
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    // The lane of the nearest star still to be taken ahead, or -1.
    static int NextStarLane(const PlayerView& view, const std::vector<float>& lanes, jv::vec3 me) {
        int lane = -1;
        float nearest = kLookAhead;
        for (int index = 0; index < kMaxNumbered; ++index) {
            const jv::Object* boost = view.Find("Boost " + std::to_string(index));
            const jv::Object* star = boost ? boost->Find("Star") : nullptr;
            if (!star || star->LocalScale().x < 0.9f) {
                continue;
            }
            const float ahead = boost->Position().z - me.z;
            if (ahead > kTooLate && ahead < nearest) {
                nearest = ahead;
                lane = LaneOf(lanes, boost->Position().x);
            }
        }
        return lane;
    }

    static bool RivalNear(const PlayerView& view, const std::vector<float>& lanes, int lane, jv::vec3 me) {
        for (int rival = 1; rival <= kMaxNumbered; ++rival) {
            const jv::Object* other = view.Find("Rival " + std::to_string(rival));
            if (!other) {
                break;
            }
            const jv::vec3 at = other->Position();
            const float ahead = at.z - me.z;
            if (LaneOf(lanes, at.x) == lane && ahead > -kRivalBehind && ahead < kRivalAhead) {
                return true;
            }
        }
        return false;
    }

    void Steer(const PlayerView& view, const jv::Object& self, HumanFinger& finger) {
        const std::vector<float> lanes = LaneXs(view);
        if (lanes.size() < 2) {
            return;
        }
        const jv::vec3 me = self.Position();
        const int mine = LaneOf(lanes, me.x);
        int want = NextStarLane(view, lanes, me);
        if (want < 0) {
            want = mine;
        }
        if (want == mine && RivalNear(view, lanes, mine, me)) {
            want = mine > 0 ? mine - 1 : mine + 1;
        }
        if (want == mine) {
            _wantSince = -1.0;
            return;
        }
        const int step = want > mine ? 1 : -1;
        if (_wantSince < 0.0) {
            _wantSince = view.Seconds();
        }
        if (view.Seconds() - _wantSince < kReactionSeconds) {
            return;
        }
        // Lanes are listed from the right: a higher index is further left on screen.
        const float dx = lanes[static_cast<std::size_t>(mine + step)] < lanes[static_cast<std::size_t>(mine)]
                             ? -kSwipePixels
                             : kSwipePixels;
        const jv::vec2 from = view.ClearPointNear(kSwipeFrom);
        finger.Press(from);
        finger.MoveTo(from + jv::vec2(dx, 0.0f));
        finger.Release();
        _lastSwipe = view.Seconds();
        _wantSince = -1.0;
    }

    Goal _goal;
    double _seenSince = -1.0;
    double _wantSince = -1.0;
    double _lastSwipe = -10.0;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeFunSlidePlayer(Goal goal, int) {
    return std::make_unique<FunSlidePlayer>(goal);
}

}  // namespace playtest
