// PopcornMaster's player: once a fresh box stands on the plate, it holds the machine's button down and
// watches the lines across the box; a reaction after every green line has lit it lets go, and while the
// serving timer runs it waits. Should a green line go out with no timer showing, it presses again. To
// lose, it holds on until the box overflows.

#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "minigames/PopcornMaster/LimitLine.h"
#include "minigames/PopcornMaster/PopcornBox.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

using MiniGames::PopcornMaster_Minigame::PopcornMasterScripts::LimitLine;
using MiniGames::PopcornMaster_Minigame::PopcornMasterScripts::PopcornBox;

constexpr double kReactionSeconds = 0.25;
constexpr jv::vec2 kFallbackPoint{540.0f, 1100.0f};

// Whether every line under the holder shows its lit colour, as the player sees it.
bool AllLit(const jv::Object* holder, jv::vec4 lit) {
    if (!holder || holder->ChildCount() == 0) {
        return false;
    }
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        const jv::Object* sprite = holder->Child(i).Find("Sprite");
        const auto* renderer = sprite ? sprite->Get<jv::MeshRenderer>() : nullptr;
        if (!renderer || renderer->material.tint != lit) {
            return false;
        }
    }
    return true;
}

class PopcornMasterPlayer final : public ScriptedPlayer {
public:
    explicit PopcornMasterPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        if (_goal == Goal::Idle || !finger.Idle()) {
            return;
        }
        const bool ready = BoxStanding(view);
        const bool lit = AllLit(view.Find("GreenLines"), LimitLine::kGreenColour);
        const jv::Object* timer = view.Find("Timer");
        const bool serving = timer && timer->LocalScale().x > 0.0f;
        const bool wantDown = ready && (_goal == Goal::Lose || (!lit && !serving));
        if (wantDown != _wantedDown) {
            _wantedDown = wantDown;
            _since = view.Seconds();
        }
        if (view.Seconds() - _since < kReactionSeconds) {
            return;
        }
        if (wantDown && !finger.IsDown()) {
            // A bubble floating over the button is let pass first.
            if (const jv::vec2 at = PressPoint(view); view.IsClear(at)) {
                finger.Press(at);
            }
        } else if (!wantDown && finger.IsDown()) {
            finger.Release();
        }
    }

private:
    // A box has come in full size on the plate.
    static bool BoxStanding(const PlayerView& view) {
        const jv::Object* visible = view.Find("Visible");
        return visible && visible->LocalScale().x >= PopcornBox::kShownScale * 0.99f;
    }

    static jv::vec2 PressPoint(const PlayerView& view) {
        const jv::Object* button = view.Find("Button");
        jv::vec2 screen;
        if (button && view.ToScreen(button->Position(), screen) && PlayerView::IsPlayable(screen)) {
            return screen;
        }
        return kFallbackPoint;
    }

    Goal _goal;
    bool _wantedDown = false;
    double _since = 0.0;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakePopcornMasterPlayer(Goal goal, int) {
    return std::make_unique<PopcornMasterPlayer>(goal);
}

}  // namespace playtest
