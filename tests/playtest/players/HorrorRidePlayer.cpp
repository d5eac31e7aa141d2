// HorrorRide's player: it watches the arrows. An arrow that has come to rest at the arrows' stopping place,
// fully white, is swiped its way a reaction after it was first seen there: one long straight stroke across
// the screen, once. To lose, it swipes the tutorial's arrow its way (so that the ride starts) and every
// other arrow the opposite way.

#include <map>
#include <set>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr float kAtRest = 1.0f;       // canvas units from the stopping place
constexpr float kFullyShown = 0.98f;  // white and opaque
// A long stroke keeps each frame's sideways drift small, whatever the aim's miss.
constexpr float kStrokeHalf = 450.0f;
constexpr jv::vec2 kStrokeMiddle{540.0f, 1000.0f};

jv::vec2 StrokeOf(const std::string& name) {
    if (name == "Arrow Up") {
        return {0.0f, 1.0f};
    }
    if (name == "Arrow Down") {
        return {0.0f, -1.0f};
    }
    if (name == "Arrow Right") {
        return {1.0f, 0.0f};
    }
    return {-1.0f, 0.0f};
}

class HorrorRidePlayer final : public ScriptedPlayer {
public:
    explicit HorrorRidePlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* arrows = view.Find("Arrows");
        const jv::Object* target = view.Find("ArrowTarget");
        if (_goal == Goal::Idle || !finger.Idle() || !arrows || !target) {
            return;
        }
        const jv::vec2 stop = target->Get<jv::RectTransform>()->anchoredPosition;
        for (std::size_t i = 0; i < arrows->ChildCount(); ++i) {
            const jv::Object& arrow = arrows->Child(i);
            if (Ready(view, arrow, stop)) {
                Swipe(view, arrow, finger);
                return;
            }
        }
    }

private:
    bool Shown(const jv::Object& arrow, jv::vec2 stop) const {
        const jv::Object* glyph = arrow.Find("Glyph");
        if (!arrow.ActiveInHierarchy() || !glyph || _swiped.contains(&arrow)) {
            return false;
        }
        const jv::Colour colour = glyph->Get<jv::Image>()->colour;
        const bool white = colour.r >= kFullyShown && colour.g >= kFullyShown && colour.a >= kFullyShown;
        return white && glm::distance(arrow.Get<jv::RectTransform>()->anchoredPosition, stop) < kAtRest;
    }

    // Shown at rest for a reaction's time (it may pass the stopping place on its way in).
    bool Ready(const PlayerView& view, const jv::Object& arrow, jv::vec2 stop) {
        if (!Shown(arrow, stop)) {
            _seenAtRest.erase(&arrow);
            return false;
        }
        const auto [seen, _] = _seenAtRest.try_emplace(&arrow, view.Seconds());
        return view.Seconds() - seen->second >= kReactionSeconds;
    }

    void Swipe(const PlayerView& view, const jv::Object& arrow, HumanFinger& finger) {
        jv::vec2 stroke = StrokeOf(arrow.Name());
        const bool tutorial = view.Find("Tutorial") && view.Find("Tutorial")->Find("Panel")->ActiveInHierarchy();
        if (_goal == Goal::Lose && !tutorial) {
            stroke = -stroke;
        }
        const jv::vec2 from = view.ClearPointNear(kStrokeMiddle - kStrokeHalf * stroke);
        finger.Press(from);
        finger.MoveTo(from + 2.0f * kStrokeHalf * stroke);
        finger.Release();
        _swiped.insert(&arrow);
        _seenAtRest.erase(&arrow);
    }

    Goal _goal;
    std::map<const jv::Object*, double> _seenAtRest;
    std::set<const jv::Object*> _swiped;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeHorrorRidePlayer(Goal goal, int) {
    return std::make_unique<HorrorRidePlayer>(goal);
}

}  // namespace playtest
