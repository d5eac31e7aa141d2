// BalloonPump's player: when a fresh balloon is on the pump (the gauge has come in, empty), it holds a
// finger down, watches the gauge rise and lifts once the fill has reached the middle of the green window,
// lifting early by what the fill will climb during its reaction. To lose, it keeps holding.

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "minigames/BalloonPump/BalloonPumpUIBarController.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

using MiniGames::BalloonPump_Minigame::BalloonPumpScripts::BalloonPumpUIBarController;

constexpr double kReactionSeconds = 0.25;
constexpr float kFillPerSecond = 0.007f * 60.0f;  // the rise the player sees while pumping
constexpr jv::vec2 kPressPoint{540.0f, 900.0f};   // open ground in the middle of the screen

class BalloonPumpPlayer final : public ScriptedPlayer {
public:
    explicit BalloonPumpPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* gauge = view.Find("Gauge");
        if (_goal == Goal::Idle || !gauge || !finger.Idle()) {
            return;
        }
        const auto* bar = gauge->Get<BalloonPumpUIBarController>();
        const float fill = bar->Fill();
        if (!finger.IsDown()) {
            PressWhenReady(view, *gauge, fill, finger);
        } else if (_goal == Goal::Win && fill >= ReleaseFill(*bar)) {
            finger.Release();
            _readySince = -1.0;
        }
    }

private:
    // A new turn shows as the gauge standing in full, empty; the player presses a reaction later.
    void PressWhenReady(const PlayerView& view, const jv::Object& gauge, float fill, HumanFinger& finger) {
        const bool ready = fill == 0.0f && gauge.LocalScale().x >= 0.99f;
        if (!ready) {
            _readySince = -1.0;
            return;
        }
        if (_readySince < 0.0) {
            _readySince = view.Seconds();
        }
        if (view.Seconds() - _readySince >= kReactionSeconds) {
            finger.Press(view.ClearPointNear(kPressPoint));
        }
    }

    static float ReleaseFill(const BalloonPumpUIBarController& bar) {
        const float middle = (bar.LowerLimit() + bar.UpperLimit()) / 2.0f;
        return middle - kFillPerSecond * static_cast<float>(kReactionSeconds) / 2.0f;
    }

    Goal _goal;
    double _readySince = -1.0;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeBalloonPumpPlayer(Goal goal, int) {
    return std::make_unique<BalloonPumpPlayer>(goal);
}

}  // namespace playtest
