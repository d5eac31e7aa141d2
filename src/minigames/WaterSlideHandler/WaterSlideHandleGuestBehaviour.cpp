/*
 * Turns the manager's calls into animator triggers, and the animator's event into a call on the
 * manager, found through its static Instance. Without an animator the triggers do nothing and the
 * event is not bound.
 */
#include "minigames/WaterSlideHandler/WaterSlideHandleGuestBehaviour.h"

#include "engine/animation/Animator.h"
#include "minigames/WaterSlideHandler/WaterPipeMinigameManager.h"

namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts {

void WaterSlideHandleGuestBehaviour::OnCreate() {
    if (_animator) {
        _animator->On(*this, kEnteredEvent, [this](const jv::AnimationEvent&) { EnteredPipe(); });
    }
}

void WaterSlideHandleGuestBehaviour::EnterPipe() {
    if (_animator) {
        _animator->SetTrigger(kEnterTrigger);
    }
}

void WaterSlideHandleGuestBehaviour::ExitPipe() {
    if (_animator) {
        _animator->SetTrigger(kExitTrigger);
    }
}

void WaterSlideHandleGuestBehaviour::EnteredPipe() {
    // With no manager in Instance the event is dropped.
    if (auto* manager = WaterPipeMinigameManager::Instance.Get()) {
        manager->GuestEnteredPipe();
    }
}

}  // namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts
