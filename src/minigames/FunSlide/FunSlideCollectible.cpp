/*
 * Takes a boost out of play when it is collected; the collider and the animator are each optional
 * and skipped when null.
 */
#include "minigames/FunSlide/FunSlideCollectible.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

void FunSlideCollectible::Collected() {
    if (_settings.collider) {
        _settings.collider->SetEnabled(false);
    }
    if (_settings.animator) {
        _settings.animator->SetTrigger(kCollect);
    }
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
