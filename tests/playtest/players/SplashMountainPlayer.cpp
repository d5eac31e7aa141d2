// SplashMountain's player: it puts a finger down in the middle of the screen, which sets the boat off,
// and keeps it down. It watches the next obstacle that has popped up ahead and slides the finger to the
// other side, which leans the boat away from it (and, at full lean, speeds it up). To lose it holds
// the finger still in the middle and rides into everything.

#include <cmath>

#include "engine/scene/Object.h"
#include "minigames/SplashMountain/SplashMountain_Gameplay.h"
#include "minigames/SplashMountain/SplashMountain_Obstacle.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

using MiniGames::SplashMountain_Minigame::SplashMountainScripts::SplashMountain_Gameplay;
using MiniGames::SplashMountain_Minigame::SplashMountainScripts::SplashMountain_Obstacle;

constexpr double kReactionSeconds = 0.25;
constexpr jv::vec2 kPressPoint{540.0f, 900.0f};  // open water in the middle of the screen
constexpr float kSlide = 260.0f;                 // pixels to either side: past the pad's rim
constexpr float kPassedBehind = 1.5f;            // metres: an obstacle this far behind is passed

class SplashMountainPlayer final : public ScriptedPlayer {
public:
    explicit SplashMountainPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* boat = view.Find("Boat");
        const jv::Object* gameplayObject = view.Find("Gameplay");
        if (_goal == Goal::Idle || !boat || !gameplayObject || !finger.Idle()) {
            return;
        }
        if (!finger.IsDown()) {
            finger.Press(view.ClearPointNear(kPressPoint));
            return;
        }
        if (_goal != Goal::Win) {
            return;
        }
        const auto* gameplay = gameplayObject->Get<SplashMountain_Gameplay>();
        const float side = SideToLeanTo(*gameplay, boat->Position().z);
        if (side != _seenSide) {
            _seenSide = side;
            _seenAt = view.Seconds();
        }
        const float target = kPressPoint.x + _seenSide * kSlide;
        if (view.Seconds() - _seenAt >= kReactionSeconds && std::fabs(target - _fingerX) > 1.0f) {
            _fingerX = target;
            finger.MoveTo({target, kPressPoint.y});
        }
    }

private:
    // Away from the nearest obstacle that has shown up ahead: -1 left, +1 right, or where it leans now.
    float SideToLeanTo(const SplashMountain_Gameplay& gameplay, float boatZ) const {
        const SplashMountain_Obstacle* next = nullptr;
        for (const SplashMountain_Obstacle* obstacle : gameplay.Obstacles()) {
            const float z = obstacle->GetObject().Position().z;
            if (!obstacle->isOpened || z < boatZ - kPassedBehind) {
                continue;
            }
            if (!next || z < next->GetObject().Position().z) {
                next = obstacle;
            }
        }
        if (!next) {
            return _seenSide;
        }
        return next->GetObject().Position().x > 0.0f ? -1.0f : 1.0f;
    }

    Goal _goal;
    float _seenSide = 0.0f;
    double _seenAt = 0.0;
    float _fingerX = kPressPoint.x;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeSplashMountainPlayer(Goal goal, int) {
    return std::make_unique<SplashMountainPlayer>(goal);
}

}  // namespace playtest
