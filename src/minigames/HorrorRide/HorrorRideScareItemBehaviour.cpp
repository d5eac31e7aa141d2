/*
 * Forwards the scare's outcome to the animator once; the station counts as played even when it has
 * no animator.
 */
#include "minigames/HorrorRide/HorrorRideScareItemBehaviour.h"

#include "engine/animation/Animator.h"

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

void HorrorRideScareItemBehaviour::Play(bool isSuccess) {
    if (!_isEnabled) {
        return;
    }
    _isEnabled = false;
    if (_animator) {
        _animator->SetTrigger(isSuccess ? "Open" : "Fail");
    }
}

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
