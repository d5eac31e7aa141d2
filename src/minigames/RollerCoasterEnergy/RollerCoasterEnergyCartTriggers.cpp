// The cart's trigger entries, apart from the rest of the cart so that the collider and tween headers
// stay in different files.

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyBatteryBehaviour.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCartController.h"

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

void RollerCoasterEnergyCartController::OnTriggerEnter(jv::Collider& other) {
    jv::Object& entered = other.GetObject();
    if (auto* battery = entered.Get<RollerCoasterEnergyBatteryBehaviour>()) {
        battery->OnPassed();
        AddCharge(battery->ContainingEnergyAmount);
        return;
    }
    if (auto* marker = entered.Get<RollerCoasterEnergyRoadIndicator>()) {
        marker->OnPassed();
    }
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
