// WaterSlideHandler's player: it looks for the pale tiles of the slide (the ones still to turn) and taps the
// nearest one to its finger once that tile has stood still for a reaction; it keeps tapping a tile until it
// turns dark. The level cannot be lost, so the careless player just watches.

#include <map>
#include <string>

#include "engine/scene/Object.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr float kStillDegrees = 0.01f;

class WaterSlideHandlerPlayer final : public ScriptedPlayer {
public:
    explicit WaterSlideHandlerPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* slide = FindSlide(view);
        if (_goal != Goal::Win || !slide) {
            return;
        }
        WatchMotion(view, *slide);
        if (!finger.Idle()) {
            return;
        }
        const jv::Object* target = PaleStillTile(view, *slide);
        jv::vec2 at;
        if (target && view.ToScreen(target->Position(), at) && PlayerView::IsPlayable(at) && view.IsClear(at)) {
            finger.Tap(at);
            _stillSince[target] = view.Seconds() + 1.0;  // wait to see the turn begin before judging it
        }
    }

private:
    static const jv::Object* FindSlide(const PlayerView& view) {
        for (const char* name : {"Slide 1", "Slide 2", "Slide 3"}) {
            if (const jv::Object* slide = view.Find(name)) {
                return slide;
            }
        }
        return nullptr;
    }

    // Remembers since when each tile has stood still, as a person sees a tile stop turning.
    void WatchMotion(const PlayerView& view, const jv::Object& slide) {
        for (std::size_t i = 0; i < slide.ChildCount(); ++i) {
            const jv::Object* tile = &slide.Child(i);
            const float z = tile->LocalEuler().z;
            auto last = _lastAngle.find(tile);
            const bool moved = last != _lastAngle.end() && std::abs(last->second - z) > kStillDegrees;
            if (moved || !_stillSince.count(tile)) {
                _stillSince[tile] = view.Seconds();
            }
            _lastAngle[tile] = z;
        }
    }

    const jv::Object* PaleStillTile(const PlayerView& view, const jv::Object& slide) const {
        for (std::size_t i = 0; i < slide.ChildCount(); ++i) {
            const jv::Object* tile = &slide.Child(i);
            const jv::Object* light = tile->Find("Light");
            const auto still = _stillSince.find(tile);
            if (light && light->ActiveSelf() && still != _stillSince.end() &&
                view.Seconds() - still->second >= kReactionSeconds) {
                return tile;
            }
        }
        return nullptr;
    }

    Goal _goal;
    std::map<const jv::Object*, float> _lastAngle;
    std::map<const jv::Object*, double> _stillSince;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeWaterSlideHandlerPlayer(Goal goal, int) {
    return std::make_unique<WaterSlideHandlerPlayer>(goal);
}

}  // namespace playtest
