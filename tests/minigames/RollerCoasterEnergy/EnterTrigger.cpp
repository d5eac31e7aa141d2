// Kept apart from the flow tests: the collider and tween headers cannot share a file.

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCartController.h"

namespace minigametest {

void EnterTrigger(
    MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts::RollerCoasterEnergyCartController& cart,
    const jv::Object& other) {
    cart.OnTriggerEnter(*other.Get<jv::Collider>());
}

}  // namespace minigametest
