/*
 * Carries what happens at a track point to the ride through Controller::Instance; without a
 * Controller, or without a player in the case of a speed change, the call does nothing.
 */
#include "minigames/RollerCoaster/SpeedModifier.h"

#include "minigames/RollerCoaster/Controller.h"
#include "minigames/RollerCoaster/PlayerController.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

void SpeedModifier::SetPlayerSpeed() {
    Controller* controller = Controller::Instance.Get();
    if (!controller || !controller->Player()) {
        return;
    }
    controller->Player()->MultiplySpeed(_settings.speedMultiplier, _settings.duration);
}

void SplineEventTriggers::OnCross_Finish() {
    if (Controller* controller = Controller::Instance.Get()) {
        controller->StartFinish();
    }
}

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
