// WhacAMole's player: while the tap-to-start prompt shows, it taps the screen a reaction later. Then it
// watches the moles: a mole whose head has come out of its hole is tapped a reaction after it was first
// seen rising, once, until it has gone down again. To lose, it inserts the coin and then only watches.

#include <map>
#include <string>

#include "engine/scene/Object.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr float kOutOfHole = -0.1f;     // the mole's body height (mole units) at which its head shows
constexpr float kGoneDown = -0.5f;      // below this it is back in its hole
constexpr float kAimAboveBody = 0.12f;  // metres: the middle of the head above the body's origin
constexpr int kMaxMoles = 16;
constexpr jv::vec2 kStartTap{540.0f, 1000.0f};  // open ground in the middle of the screen

class WhacAMolePlayer final : public ScriptedPlayer {
public:
    explicit WhacAMolePlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        if (_goal == Goal::Idle || !finger.Idle()) {
            return;
        }
        if (view.Find("TapToStart")) {
            TapToStart(view, finger);
        } else if (_goal == Goal::Win) {
            WhackTheFirstMoleUp(view, finger);
        }
    }

private:
    void TapToStart(const PlayerView& view, HumanFinger& finger) {
        if (_promptSince < 0.0) {
            _promptSince = view.Seconds();
        }
        if (view.Seconds() - _promptSince >= kReactionSeconds) {
            finger.Tap(view.ClearPointNear(kStartTap));
            _promptSince = -1.0;
        }
    }

    void WhackTheFirstMoleUp(const PlayerView& view, HumanFinger& finger) {
        for (int index = 0; index < kMaxMoles; ++index) {
            const jv::Object* mole = view.Find("Mole " + std::to_string(index));
            const jv::Object* body = mole ? mole->Find("Body") : nullptr;
            if (body && Watch(view, index, *body) && TapMole(view, index, *body, finger)) {
                return;
            }
        }
    }

    // Whether the mole has been up long enough to react to.
    bool Watch(const PlayerView& view, int index, const jv::Object& body) {
        const float height = body.LocalPosition().y;
        if (height < kGoneDown) {
            _seenUp.erase(index);
            _tapped.erase(index);
            return false;
        }
        if (height < kOutOfHole || _tapped.contains(index)) {
            return false;
        }
        const auto [seen, _] = _seenUp.try_emplace(index, view.Seconds());
        return view.Seconds() - seen->second >= kReactionSeconds;
    }

    bool TapMole(const PlayerView& view, int index, const jv::Object& body, HumanFinger& finger) {
        jv::vec2 screen;
        if (!view.ToScreen(body.Position() + kAimAboveBody * jv::kUp, screen) || !PlayerView::IsPlayable(screen) ||
            !view.IsClear(screen)) {
            return false;
        }
        finger.Tap(screen);
        _tapped[index] = true;
        return true;
    }

    Goal _goal;
    double _promptSince = -1.0;
    std::map<int, double> _seenUp;
    std::map<int, bool> _tapped;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeWhacAMolePlayer(Goal goal, int) {
    return std::make_unique<WhacAMolePlayer>(goal);
}

}  // namespace playtest
