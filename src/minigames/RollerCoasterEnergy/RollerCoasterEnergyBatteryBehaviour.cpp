/*
 * Gives the one-time feedback for things passed on the track. Both handlers work as latches: the
 * first OnPassed plays a haptic and clears the flag, and later calls return at once, since nothing
 * here sets a flag back. The pickup's animator is optional.
 */
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyBatteryBehaviour.h"

#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

void RollerCoasterEnergyBatteryBehaviour::OnPassed() {
    if (!_isEnable) {
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::MediumImpact);
    _isEnable = false;
    if (_animator) {
        _animator->SetTrigger("PickUp");
    }
}

void RollerCoasterEnergyRoadIndicator::OnPassed() {
    if (!_isEnabled) {
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::SoftImpact);
    _isEnabled = false;
    GetObject().SetActive(false);
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
