#include "minigames/EnergyDrink/EnergyDrinkCameraController.h"

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

void EnergyDrinkCameraController::OnStart() {
    _initialPosition = GetObject().Position();
    _initialRotation = GetObject().Euler();
}

void EnergyDrinkCameraController::FocusToPosition() {
    if (_focusPoint) {
        MoveTo(_focusPoint->Position(), _focusPoint->Euler(), kFocusSeconds);
    }
}

void EnergyDrinkCameraController::Reset() {
    MoveTo(_initialPosition, _initialRotation, kResetSeconds);
}

void EnergyDrinkCameraController::MoveTo(jv::vec3 position, jv::vec3 euler, float seconds) {
    jv::Object& self = GetObject();
    jv::Tweens::CancelAll(self);
    // Eased at both ends: a camera that starts and stops at full speed reads as a jump.
    jv::Tweens::Move(self, position, seconds).SetEase(jv::Ease::InOutSine);
    jv::Tweens::Rotate(self, euler, seconds).SetEase(jv::Ease::InOutSine);
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
