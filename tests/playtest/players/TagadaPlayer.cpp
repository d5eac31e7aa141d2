// Tagada's player: watches the parts' tap buttons and, a reaction after one shows, taps it as fast as a
// finger allows until it goes away, taking the parts in the order they came loose. Careless play taps each
// loose part once and looks away, so the parts stay loose and the rider falls apart.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr int kRiders = 2;
const std::array<const char*, 5> kParts{"Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"};

struct Watched {
    std::string name;
    double seenAt = -1.0;  // when it showed, or -1 while hidden
    bool tappedOnce = false;
};

class TagadaPlayer final : public ScriptedPlayer {
public:
    explicit TagadaPlayer(Goal goal) : _goal(goal) {
        for (int rider = 0; rider < kRiders; ++rider) {
            for (const char* part : kParts) {
                _buttons.push_back({"Rider" + std::to_string(rider) + part + "Button"});
            }
        }
    }

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* target = nullptr;
        Watched* chosen = nullptr;
        for (Watched& button : _buttons) {
            const jv::Object* object = view.Find(button.name);
            if (!object) {
                button.seenAt = -1.0;
                button.tappedOnce = false;
                continue;
            }
            if (button.seenAt < 0.0) {
                button.seenAt = view.Seconds();
            }
            if (Ready(view, button) && (!chosen || button.seenAt < chosen->seenAt)) {
                chosen = &button;
                target = object;
            }
        }
        if (_goal == Goal::Idle || !target || !finger.Idle()) {
            return;
        }
        const jv::vec2 at = target->Get<jv::RectTransform>()->ScreenRect().Centre();
        if (!view.IsClear(at)) {
            return;  // a bubble floats over the button: the person waits for it to pass
        }
        finger.Tap(at);
        chosen->tappedOnce = true;
    }

private:
    bool Ready(const PlayerView& view, const Watched& button) const {
        if (view.Seconds() - button.seenAt < kReactionSeconds) {
            return false;
        }
        return _goal != Goal::Lose || !button.tappedOnce;
    }

    Goal _goal;
    std::vector<Watched> _buttons;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeTagadaPlayer(Goal goal, int) {
    return std::make_unique<TagadaPlayer>(goal);
}

}  // namespace playtest
