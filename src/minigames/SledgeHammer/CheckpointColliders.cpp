/*
 * Connects markers to their colliders: FindCollider stores the one EnableCollider later switches
 * on, which does nothing if none was found, while RevealMarker reveals the marker on a touched
 * object and ignores other objects.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/SledgeHammer/SledgeHammerMachineCheckpointBehaviour.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

void SledgeHammerMachineCheckpointBehaviour::FindCollider() {
    _collider = GetObject().Get<jv::Collider>();
}

void SledgeHammerMachineCheckpointBehaviour::EnableCollider() {
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void SledgeHammerWeightBehaviour::RevealMarker(jv::Collider& other) {
    if (auto* marker = other.GetObject().Get<SledgeHammerMachineCheckpointBehaviour>()) {
        marker->Reveal();
    }
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
