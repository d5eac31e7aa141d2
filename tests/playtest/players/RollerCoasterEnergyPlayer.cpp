// RollerCoasterEnergy's player: it holds a finger down while the cart is on a lift (the stretches with
// gold chevrons, which the cart will not climb by itself) and lifts it once the cart is over the top, so
// that the battery lasts. It acts a reaction time after what it sees. It presses beside a bubble floating
// over its spot rather than on it; a hold that leaves the cart standing all the same (a bubble came under
// the finger as it went down) is let go and pressed again, as a person would.
// To lose, it holds from the start and never lets go, which empties the battery before the last lift.

#include <string>

#include "engine/scene/Object.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr float kOnLiftSlack = 0.6f;  // metres: how far off the straight line between a lift's ends still counts
constexpr float kEarly = 1.5f;        // metres before a lift's foot that the player gets ready to hold
constexpr jv::vec2 kPressPoint{540.0f, 1100.0f};
constexpr double kNoPromptSeconds = 5.0;
constexpr double kStandingSeconds = 0.8;  // a hold under which the cart stands that long went elsewhere
constexpr float kMovedMetres = 0.05f;

class RollerCoasterEnergyPlayer final : public ScriptedPlayer {
public:
    explicit RollerCoasterEnergyPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* cart = view.Find("Cart");
        if (_firstLook < 0.0) {
            _firstLook = view.Seconds();
        }
        // The tutorial's prompt says when to start; with no prompt (someone tapped it away) a person
        // starts after looking a while.
        const bool prompted = view.Find("Tutorial") || view.Seconds() - _firstLook >= kNoPromptSeconds;
        if (_goal == Goal::Idle || !cart || (!prompted && !_begun)) {
            return;
        }
        if (!finger.Idle()) {
            return;
        }
        if (_goal == Goal::Lose) {
            if (!finger.IsDown()) {
                finger.Press(view.ClearPointNear(kPressPoint));
                _begun = true;
            }
            return;
        }
        const bool wanted = OnLift(view, *cart);
        if (wanted != _pending) {
            _pending = wanted;
            _pendingSince = view.Seconds();
        }
        if (view.Seconds() - _pendingSince < kReactionSeconds) {
            return;
        }
        if (_pending && !finger.IsDown()) {
            Press(view, *cart, finger);
        } else if (!_pending && finger.IsDown()) {
            finger.Release();
        } else if (finger.IsDown() && HoldWentElsewhere(view, *cart)) {
            finger.Release();
        }
    }

private:
    void Press(const PlayerView& view, const jv::Object& cart, HumanFinger& finger) {
        finger.Press(view.ClearPointNear(kPressPoint));
        _begun = true;
        _lookedAt = view.Seconds();
        _cartWas = cart.Position();
    }

    // Looks at the cart every so often while holding: true when it has stood still since the last look.
    // (Right after a press the cart may still roll on from before, so one look is not enough.)
    bool HoldWentElsewhere(const PlayerView& view, const jv::Object& cart) {
        if (view.Seconds() - _lookedAt < kStandingSeconds) {
            return false;
        }
        const bool standing = glm::distance(cart.Position(), _cartWas) <= kMovedMetres;
        _lookedAt = view.Seconds();
        _cartWas = cart.Position();
        return standing;
    }

    static bool OnLift(const PlayerView& view, const jv::Object& cart) {
        for (int i = 0;; ++i) {
            const jv::Object* lift = view.Find("Lift " + std::to_string(i));
            const jv::Object* start = lift ? lift->Find("Start") : nullptr;
            const jv::Object* end = lift ? lift->Find("End") : nullptr;
            if (!start || !end) {
                return false;
            }
            const jv::vec3 at = cart.Position();
            const float span = glm::distance(start->Position(), end->Position());
            const float via = glm::distance(at, start->Position()) + glm::distance(at, end->Position());
            if (via < span + kOnLiftSlack || glm::distance(at, start->Position()) < kEarly) {
                return true;
            }
        }
    }

    Goal _goal;
    bool _begun = false;
    double _firstLook = -1.0;
    bool _pending = false;
    double _pendingSince = 0.0;
    double _lookedAt = 0.0;  // the last look at the cart while holding
    jv::vec3 _cartWas{0.0f};
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeRollerCoasterEnergyPlayer(Goal goal, int) {
    return std::make_unique<RollerCoasterEnergyPlayer>(goal);
}

}  // namespace playtest
