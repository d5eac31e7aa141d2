// GetReady's player: when a rider stands at the counter and the checklist card has come in, it taps the
// rider's forbidden items one by one where it sees them, a reaction after the card arrived and a moment
// between taps. An item that has not shrunk a while after its tap (the tap went elsewhere) is tapped again.
// To lose, it finds the first item (which starts the countdown) and then waits.

#include <map>

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr double kBetweenTaps = 0.3;
constexpr float kFoundScale = 0.3f;    // an item shrinking below this has been found
constexpr double kRetapSeconds = 1.0;  // a tapped item still standing after this was missed

class GetReadyPlayer final : public ScriptedPlayer {
public:
    explicit GetReadyPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* card = view.Find("Checklist");
        const jv::Object* rider = view.Find("RiderModel");
        if (_goal == Goal::Idle || !card || !rider || !finger.Idle()) {
            return;
        }
        if (card->LocalScale().x < 0.99f) {
            _cardSince = -1.0;
            return;
        }
        if (_cardSince < 0.0) {
            _cardSince = view.Seconds();
        }
        const bool ready = view.Seconds() - _cardSince >= kReactionSeconds;
        if (!ready || view.Seconds() - _lastTap < kBetweenTaps ||
            (_goal == Goal::Lose && (FoundOne(*rider) || view.Seconds() - _lastTap < kRetapSeconds))) {
            return;
        }
        if (const jv::Object* item = NextItem(view, *rider)) {
            jv::vec2 screen;
            if (ToScreen(view, item->Position(), screen) && PlayerView::IsPlayable(screen) && view.IsClear(screen)) {
                finger.Tap(screen);
                _tappedAt[item] = view.Seconds();
                _lastTap = view.Seconds();
            }
        }
    }

private:
    // Where a point shows through the booth's own camera, the one whose picture the player sees.
    static bool ToScreen(const PlayerView& view, jv::vec3 world, jv::vec2& screen) {
        const jv::Object* stall = view.Find("Stall");
        const jv::Object* object = stall ? stall->Find("Camera") : nullptr;
        const jv::Camera* camera = object ? object->Get<jv::Camera>() : nullptr;
        if (!camera) {
            return view.ToScreen(world, screen);
        }
        const jv::vec3 point = camera->WorldToScreenPoint(world);
        screen = jv::vec2(point);
        return point.z > 0.0f;
    }

    // The first item still showing on the rider that was not tapped, or was tapped a while ago in vain.
    const jv::Object* NextItem(const PlayerView& view, const jv::Object& rider) const {
        const jv::Object* body = rider.Find("Rig");
        for (std::size_t i = 0; body && i < body->ChildCount(); ++i) {
            const jv::Object& socket = body->Child(i);
            for (std::size_t j = 0; j < socket.ChildCount(); ++j) {
                const jv::Object& item = socket.Child(j);
                const jv::Object* model = item.Find("Model");
                if (item.Name() != "Item" || !model || model->LocalScale().x <= kFoundScale) {
                    continue;
                }
                const auto tapped = _tappedAt.find(model);
                if (tapped == _tappedAt.end() || view.Seconds() - tapped->second >= kRetapSeconds) {
                    return model;
                }
            }
        }
        return nullptr;
    }

    // Whether an item of the rider's that was tapped has shrunk: found. (Only the rider's live items are
    // looked at; the tapped list is compared, never read through.)
    bool FoundOne(const jv::Object& rider) {
        if (_foundOne) {
            return true;
        }
        const jv::Object* body = rider.Find("Rig");
        for (std::size_t i = 0; body && i < body->ChildCount(); ++i) {
            const jv::Object& socket = body->Child(i);
            for (std::size_t j = 0; j < socket.ChildCount(); ++j) {
                const jv::Object* model = socket.Child(j).Find("Model");
                if (model && _tappedAt.count(model) && model->LocalScale().x <= kFoundScale) {
                    _foundOne = true;
                }
            }
        }
        return _foundOne;
    }

    Goal _goal;
    std::map<const jv::Object*, double> _tappedAt;  // item models by when they were last tapped
    bool _foundOne = false;
    double _cardSince = -1.0;
    double _lastTap = -10.0;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeGetReadyPlayer(Goal goal, int) {
    return std::make_unique<GetReadyPlayer>(goal);
}

}  // namespace playtest
