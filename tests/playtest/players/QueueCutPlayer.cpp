// QueueCut's player: it watches the guard in the lane and runs only when the way ahead is clear. Standing
// in the queue, it holds a finger down once the intro has ended and the guard is either behind it or ahead
// and walking away; running, it lets go before it would meet the guard, and squeezes in. It sees with a
// 0.2 s delay and carries each figure forward by the speed it saw. To lose, it waits in the queue until
// the seats have gone.

#include <cmath>
#include <deque>

#include "engine/scene/Object.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.2;
constexpr double kIntroSeconds = 2.0;             // the camera's pull-back, then the input wakes
constexpr jv::vec2 kPressPoint{540.0f, 1000.0f};  // open ground mid-screen
constexpr float kBehindMargin = 1.3f;             // metres the guard must be behind to run past it
constexpr float kAheadMargin = 1.8f;              // metres the guard must be ahead, walking away
constexpr float kApproachingGap = 2.3f;           // let go when a guard coming back is this close
constexpr float kTrailingGap = 1.4f;              // let go when a guard walking away is this close
constexpr float kInLaneX = 0.6f;                  // metres aside: the player stands in the lane beyond this
constexpr double kUnheardPressSeconds = 0.7;      // a press that did not step the player out is lifted

struct Sample {
    double time;
    float guardZ;
    float playerZ;
    float playerX;
};

class QueueCutPlayer final : public ScriptedPlayer {
public:
    explicit QueueCutPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* guard = view.Find("Guard");
        const jv::Object* player = view.Find("Player");
        if (!guard || !player) {
            return;
        }
        if (_start < 0.0) {
            _start = view.Seconds();
        }
        Remember(view.Seconds(), *guard, *player);
        if (_goal != Goal::Win || view.Seconds() - _start < kIntroSeconds || !finger.Idle()) {
            return;
        }
        Sample seen;
        float guardSpeed = 0.0f;
        float playerSpeed = 0.0f;
        if (!Perceive(view.Seconds(), seen, guardSpeed, playerSpeed)) {
            return;
        }
        const float guardZ = seen.guardZ + guardSpeed * static_cast<float>(kReactionSeconds);
        const float playerZ = seen.playerZ + playerSpeed * static_cast<float>(kReactionSeconds);
        if (finger.IsDown()) {
            Running(view.Seconds(), seen, guardZ, guardSpeed, playerZ, finger);
        } else {
            Waiting(view, seen, guardZ, guardSpeed, playerZ, finger);
        }
    }

private:
    void Remember(double now, const jv::Object& guard, const jv::Object& player) {
        _history.push_back({now, guard.Position().z, player.Position().z, player.Position().x});
        while (_history.size() > 2 && now - _history[1].time > 2 * kReactionSeconds) {
            _history.pop_front();
        }
    }

    // What the player saw a reaction ago, and how fast things were moving then (metres a second along z).
    bool Perceive(double now, Sample& seen, float& guardSpeed, float& playerSpeed) const {
        const Sample* latest = nullptr;
        const Sample* earlier = nullptr;
        for (const Sample& sample : _history) {
            if (now - sample.time >= kReactionSeconds) {
                earlier = latest;
                latest = &sample;
            }
        }
        if (!latest || !earlier || latest->time <= earlier->time) {
            return false;
        }
        seen = *latest;
        const auto span = static_cast<float>(latest->time - earlier->time);
        guardSpeed = (latest->guardZ - earlier->guardZ) / span;
        playerSpeed = (latest->playerZ - earlier->playerZ) / span;
        return true;
    }

    void Waiting(const PlayerView& view, const Sample& seen, float guardZ, float guardSpeed, float playerZ,
                 HumanFinger& finger) {
        const double now = view.Seconds();
        const bool standing = std::abs(seen.playerX) < 0.1f;  // the queue runs along x = 0, the lane beside it
        const bool guardBehind = guardZ > playerZ + kBehindMargin;
        const bool guardLeaving = guardZ < playerZ - kAheadMargin && guardSpeed < 0.0f;
        if (standing && playerZ > 1.0f && (guardBehind || guardLeaving)) {
            finger.Press(view.ClearPointNear(kPressPoint));
            _pressedAt = now;
        }
    }

    void Running(double now, const Sample& seen, float guardZ, float guardSpeed, float playerZ, HumanFinger& finger) {
        if (std::abs(seen.playerX) < kInLaneX && now - _pressedAt > kUnheardPressSeconds) {
            finger.Release();  // the queue did not take the press; try again
            return;
        }
        const float gap = playerZ - guardZ;  // positive: the guard is ahead
        const bool approaching = guardSpeed > 0.0f && gap > 0.0f && gap < kApproachingGap;
        const bool trailing = gap > 0.0f && gap < kTrailingGap;
        if (approaching || trailing) {
            finger.Release();
        }
    }

    Goal _goal;
    std::deque<Sample> _history;
    double _start = -1.0;
    double _pressedAt = 0.0;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeQueueCutPlayer(Goal goal, int) {
    return std::make_unique<QueueCutPlayer>(goal);
}

}  // namespace playtest
