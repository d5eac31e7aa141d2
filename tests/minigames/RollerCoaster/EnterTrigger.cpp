// Kept apart from the flow tests: the collider and tween headers cannot share a file.

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/RollerCoaster/Obstacle.h"

namespace minigametest {

void EnterTrigger(MiniGames::RollerCoaster_Minigame::RollerCoasterScripts::PlayerTrigger& volume,
                  const jv::Object& other) {
    volume.OnTriggerEnter(*other.Get<jv::Collider>());
}

}  // namespace minigametest
