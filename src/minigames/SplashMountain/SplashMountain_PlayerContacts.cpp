// What the boat's trigger meets (kept apart from the boat's tweens: the physics and tween headers both
// name an Axis).

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/SplashMountain/SplashMountainHaptics.h"
#include "minigames/SplashMountain/SplashMountainTypes.h"
#include "minigames/SplashMountain/SplashMountain_Gameplay.h"
#include "minigames/SplashMountain/SplashMountain_Obstacle.h"
#include "minigames/SplashMountain/SplashMountain_PlayerBehaviour.h"
#include "minigames/SplashMountain/SplashMountain_Props.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

using MiniGameSystem::VibrationTypes;

void SplashMountain_PlayerBehaviour::OnTriggerEnter(jv::Collider& other) {
    // Contacts before the first touch or after the last heart is lost have no effect.
    if (!_gameplay || !_gameplay->gameRunning) {
        return;
    }
    jv::Object& object = other.GetObject();
    if (object.Layer() == kObstacleLayer) {
        // On the last heart this clears gameRunning, yet the obstacle below still breaks, because
        // the flag is tested only on entry.
        _gameplay->HitCar();
        // The search includes parents, so the collider may sit on a child of the obstacle's
        // object.
        if (auto* obstacle = object.GetInParent<SplashMountain_Obstacle>()) {
            obstacle->BreakObstacle();
        }
    } else if (object.Layer() == kPickupLayer) {
        if (auto* coin = object.Get<SplashMountain_Coin>()) {
            Vibrate(VibrationTypes::SoftImpact);
            coin->Collected();
        } else {
            // Whatever lies on this layer without a coin component ends the run, so a new kind of
            // prop needs its own layer or its own branch.
            _gameplay->FinishLine();
        }
    }
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
